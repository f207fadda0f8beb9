// MemoryFileSystem: an in-memory folder for tests and fuzzing. Entries are files (with their
// bytes) or folders, named by plain names without a path; the search matches a name without
// regard to letter case (the checker's upper-casing rule) and stores names in upper case, like
// the DOS file systems the checker comes from. Names with a path or wildcards match nothing.
#pragma once

#include <map>
#include <string>

#include "files/file_system.h"

namespace zovida {

class MemoryFileSystem : public FileSystem {
 public:
  void addFile(const std::string& name, std::string bytes);
  void addFolder(const std::string& name);

  SearchResult search(std::string_view name, LookupKind kind) const override;
  std::unique_ptr<ByteStream> open(const std::string& path) const override;

 private:
  struct Entry {
    bool isFolder = false;
    std::string bytes;
  };
  std::map<std::string, Entry> entries_;  // by upper-cased name
};

// A ByteStream over bytes held in memory.
class MemoryByteStream : public ByteStream {
 public:
  explicit MemoryByteStream(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t read(char* buffer, std::size_t size) override;
  std::uint64_t length() const override { return bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace zovida
