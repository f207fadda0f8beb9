// CachingFileSystem: remembers the answers of another file system's search for the length of a
// run, so a control file that names the same paths on many lines costs one directory search per
// distinct name, not one per line. The remembered answers are bounded in number; when the bound
// is reached they are forgotten and searched afresh.
#pragma once

#include <string>
#include <unordered_map>

#include "files/file_system.h"

namespace zovida {

class CachingFileSystem : public FileSystem {
 public:
  explicit CachingFileSystem(const FileSystem& inner, std::size_t capacity = 4096)
      : inner_(inner), capacity_(capacity) {}

  SearchResult search(std::string_view name, LookupKind kind) const override;
  std::unique_ptr<ByteStream> open(const std::string& path) const override {
    return inner_.open(path);
  }

 private:
  const FileSystem& inner_;
  std::size_t capacity_;
  // Keyed by the lookup kind's byte and the name.
  mutable std::string key_;
  mutable std::unordered_map<std::string, SearchResult> answers_;
};

}  // namespace zovida
