// PosixFileSystem: the directory search and file opening on a POSIX host, with DOS path rules.
//
// A drive letter maps to a host folder (ZOVIDA_DRIVE_A to ZOVIDA_DRIVE_Z); an unmapped drive
// matches nothing. A name without a drive is relative to the current folder; one that begins
// with a separator is relative to the root of the current drive, which is the mapped drive whose
// folder holds the current folder (the longest such), else the host's root. Every part of a name
// is found by reading its folder, so letter case never matters: an entry whose name matches
// exactly is preferred, otherwise the first match in byte order of names. "." and ".." are
// resolved by name and never climb above the root. Names beginning with "." are hidden, and
// entries that are neither regular files nor folders after following links never match, so the
// checker never opens a device or a FIFO. Every failure is no match; search() never throws.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "files/file_system.h"

namespace zovida {

class PosixFileSystem : public FileSystem {
 public:
  using DriveFolders = std::map<char, std::string>;  // drive letter (either case) -> host folder

  // currentFolder: a host folder; when empty or missing, names without a drive match nothing.
  PosixFileSystem(const DriveFolders& driveFolders, const std::string& currentFolder);

  // The drives named by the environment variables ZOVIDA_DRIVE_A to ZOVIDA_DRIVE_Z (an empty
  // value maps nothing) and the process's current folder. A drive whose variable is not set
  // keeps its folder from underneath (keyed by upper-case letters).
  static PosixFileSystem fromEnvironment(const DriveFolders& underneath = {});

  SearchResult search(std::string_view name, LookupKind kind) const override;
  std::unique_ptr<ByteStream> open(const std::string& path) const override;

 private:
  SearchResult searchOrThrow(std::string_view name, LookupKind kind) const;

  std::array<std::string, 26> driveFolders_;   // canonical; empty when unmapped
  std::string currentRoot_;                    // the current drive's root; empty when unknown
  std::vector<std::string> currentBelowRoot_;  // the current folder's names below that root
};

}  // namespace zovida
