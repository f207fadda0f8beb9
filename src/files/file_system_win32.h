// Win32FileSystem: the directory search and file opening on Windows, with the same DOS path
// rules as the POSIX one (files/file_system_posix.h), on the Win32 API.
//
// Drive letters are the real drives, except that ZOVIDA_DRIVE_A to ZOVIDA_DRIVE_Z, where set,
// map a drive to a folder, as on POSIX hosts (and so do a DOS emulator's mounts, when given).
// A name without a drive is relative to the current folder; one that begins with a separator
// is relative to the root of the current drive (the mapped drive whose folder holds the
// current folder, the longest such, else the current folder's own drive). A name with a drive
// but no separator after it (C:TEXT\NEWS.TXT) starts at that drive's current folder: the
// current folder when it lies on that drive (or in its mapped folder), else the drive's root,
// as on POSIX hosts (the per-drive current folders that a command prompt keeps for other
// drives are not used). Every part is found in a listing of its folder (FindFirstFileExW,
// each folder listed once per run) by the entries' names as code-page-437 bytes, in the view
// given, with the shared rules of FolderIndex. "." and ".." resolve by name and never climb
// above the root. Hidden and system entries never match. A
// character of an entry's name that code page 437 lacks reads as "?"; the entry still opens by
// its real name. Every failure is no match; search() never throws.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dos/dos_place.h"
#include "files/file_system.h"
#include "files/folder_listings.h"

namespace zovida {

class Win32FileSystem : public FileSystem {
 public:
  using DriveFolders = std::map<char, std::wstring>;  // drive letter (either case) -> folder

  // currentFolder: a full path; when empty, names without a drive match nothing.
  Win32FileSystem(const DriveFolders& driveFolders, const std::wstring& currentFolder,
                  NameView view = NameView::kDos);

  // The drives mapped by the environment variables and the process's current folder. A drive
  // whose variable is not set keeps its folder from underneath, if it has one there.
  static Win32FileSystem fromEnvironment(const DriveFolders& underneath = {},
                                         NameView view = NameView::kDos);

  SearchResult search(std::string_view name, LookupKind kind) const override;
  std::unique_ptr<ByteStream> open(const std::string& path) const override;
  void forgetAnswers() const override { listings_.clear(); }

 private:
  using Place = DosPlace<std::wstring, L'\\'>;
  SearchResult searchOrThrow(std::string_view name, LookupKind kind) const;
  std::wstring driveRoot(char drive) const;
  // The entry of folder that pattern chooses (FolderIndex's rules), by code-page-437 names.
  std::optional<FolderIndex::Chosen> chooseEntry(const std::wstring& folder, std::string_view pattern,
                                         FolderIndex::Accepts accepts) const;

  NameView view_;
  std::array<std::wstring, 26> driveFolders_;   // full paths; empty where the real drive is used
  std::wstring currentRoot_;                    // the current drive's root; empty when unknown
  std::vector<std::wstring> currentBelowRoot_;  // the current folder's names below that root
  // Each drive's current folder: its names below the drive's root.
  std::array<std::vector<std::wstring>, 26> driveCurrentBelow_;
  mutable FolderListings listings_;  // each folder listed once until answers are forgotten
};

}  // namespace zovida
