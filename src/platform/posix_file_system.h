// PosixFileSystem: the checker's file system on Linux. (First version: plain names in the current
// folder, matched without regard to letter case; hidden names never match.)
#pragma once

#include "platform/file_system.h"

namespace zovida {

class PosixFileSystem : public FileSystem {
 public:
  static PosixFileSystem fromEnvironment() { return PosixFileSystem(); }
  SearchResult search(std::string_view name, LookupKind kind) const override;
  std::unique_ptr<ByteStream> open(const std::string& path) const override;
};

}  // namespace zovida
