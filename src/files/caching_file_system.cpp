#include "files/caching_file_system.h"

namespace zovida {

SearchResult CachingFileSystem::search(std::string_view name, LookupKind kind) const {
  key_.assign(1, kind == LookupKind::kOrdinaryFilesOnly ? 'F' : 'D').append(name);
  if (const auto it = answers_.find(key_); it != answers_.end()) return it->second;
  SearchResult answer = inner_.search(name, kind);
  if (answers_.size() >= capacity_) answers_.clear();
  answers_.emplace(key_, answer);
  return answer;
}

}  // namespace zovida
