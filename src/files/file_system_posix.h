// PosixFileSystem: the directory search and file opening on a POSIX host, with DOS path rules.
//
// A drive letter maps to a host folder (ZOVIDA_DRIVE_A to ZOVIDA_DRIVE_Z); an unmapped drive
// matches nothing. A name without a drive is relative to the current folder; one that begins
// with a separator is relative to the root of the current drive, which is the mapped drive whose
// folder holds the current folder (the longest such), else the host's root. A name with a drive
// but no separator after it (C:TEXT\NEWS.TXT) starts at that drive's current folder: the
// current folder when the drive's folder holds it, else the drive's root. Every part of a name
// is found in its folder's listing, in the view given (dos/folder_index.h): by default the DOS
// names the emulator shows, or the host's long names. Each folder is listed once per file
// system and kept as an index, within a bound in bytes, so a run's cost does not grow with the
// size of the folders its names pass. "." and ".." are resolved by name and never climb above
// the root. Entries that are neither regular files nor folders after following links never
// match, so the checker never opens a device or a FIFO. Every failure is no match, but for the
// machine's: running out of memory throws std::bad_alloc, and descriptors or memory short for a
// listing or an open throw ReadError.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dos/dos_place.h"
#include "files/file_system.h"
#include "dos/folder_index.h"
#include "files/folder_listings.h"

namespace zovida {

class PosixFileSystem : public FileSystem {
 public:
  using DriveFolders = std::map<char, std::string>;  // drive letter (either case) -> host folder

  // currentFolder: a host folder; when empty or missing, names without a drive match nothing.
  PosixFileSystem(const DriveFolders& driveFolders, const std::string& currentFolder,
                  NameView view = NameView::kDos);

  // The drives named by the environment variables ZOVIDA_DRIVE_A to ZOVIDA_DRIVE_Z (an empty
  // value maps nothing) and the process's current folder. A drive whose variable is not set
  // keeps its folder from underneath (keyed by upper-case letters).
  static PosixFileSystem fromEnvironment(const DriveFolders& underneath = {},
                                         NameView view = NameView::kDos);

  SearchResult search(std::string_view name, LookupKind kind) const override;
  std::unique_ptr<ByteStream> open(const std::string& path) const override;
  void forgetAnswers() const override { listings_.clear(); }

 private:
  using Place = DosPlace<std::string, '/'>;
  // The entry of folder that pattern chooses among those accepts() takes (FolderIndex::choose).
  std::optional<FolderIndex::Chosen> chooseEntry(const std::string& folder, std::string_view pattern,
                                         FolderIndex::Accepts accepts) const;

  NameView view_;
  std::array<std::string, 26> driveFolders_;   // canonical; empty when unmapped
  std::string currentRoot_;                    // the current drive's root; empty when unknown
  std::vector<std::string> currentBelowRoot_;  // the current folder's names below that root
  // Each drive's current folder: its names below the drive's folder.
  std::array<std::vector<std::string>, 26> driveCurrentBelow_;
  mutable FolderListings listings_;  // each folder listed once until answers are forgotten
};

}  // namespace zovida
