#include "files/memory_file_system.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"

namespace zovida {

void MemoryFileSystem::addFile(const std::string& name, std::string bytes) {
  entries_[upperCase(name)] = Entry{false, std::move(bytes)};
}

void MemoryFileSystem::addFolder(const std::string& name) {
  entries_[upperCase(name)] = Entry{true, {}};
}

SearchResult MemoryFileSystem::search(std::string_view name, LookupKind kind) const {
  const auto it = entries_.find(upperCase(name));
  if (it == entries_.end()) return {};
  if (it->second.isFolder && kind == LookupKind::kOrdinaryFilesOnly) return {};
  return SearchResult{true, it->first, it->first};
}

std::unique_ptr<ByteStream> MemoryFileSystem::open(const std::string& path) const {
  const auto it = entries_.find(path);
  if (it == entries_.end() || it->second.isFolder) return nullptr;
  return std::make_unique<MemoryByteStream>(it->second.bytes);
}

std::size_t MemoryByteStream::read(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

}  // namespace zovida
