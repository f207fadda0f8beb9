// FileSystem: the operating system as the checker sees it, behind one interface (a POSIX
// implementation and an in-memory double for tests and fuzzing).
//
// search() is the directory search: it takes a DOS-style name, which may carry a drive, a path
// and the wildcards "*" and "?", and tells whether an entry of the lookup kind matches. Names
// match without regard to letter case. Hidden entries never match. A name that ends in ":" or a
// separator searches for any entry inside that drive or folder ("." and ".." do not count).
// Any failure of the search counts as no match, but for a failure of the machine: when
// descriptors or memory run short, search() and open() throw ReadError (or std::bad_alloc).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace zovida {

enum class LookupKind {
  kOrdinaryFilesOnly,
  kDirectoriesIncluded,
};

struct SearchResult {
  bool found = false;
  std::string storedName;  // the first match's name as stored, without a path
  std::string path;        // where to open the first match
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual SearchResult search(std::string_view name, LookupKind kind) const = 0;
  // Whether search() finds name; a file system that keeps its answers tells it without a copy.
  virtual bool finds(std::string_view name, LookupKind kind) const {
    return search(name, kind).found;
  }
  // Opens path (as returned by search) for reading; nullptr when it cannot be opened.
  virtual std::unique_ptr<ByteStream> open(const std::string& path) const = 0;
  // Forgets what it keeps of folders' contents, so that later searches see them as they are
  // now: files may have changed while the checker waited at a prompt.
  virtual void forgetAnswers() const {}
};

}  // namespace zovida
