#include "files/file_system_posix.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/text.h"
#include "dos/dos_path.h"
#include "files/file_stream.h"
#include "files/host_file_system.h"
#include "files/resource_shortage_posix.h"
#include "dos/folder_index.h"

namespace zovida {
namespace {

constexpr std::string_view kAnyEntryPattern = "*.*";

std::string joinPath(std::string folder, std::string_view name) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  folder += name;
  return folder;
}

// The folder with its links resolved, or as given when that fails (it then matches nothing).
std::string canonicalFolder(const std::string& folder) {
  std::error_code error;
  const auto canonical = std::filesystem::canonical(folder, error);
  return error ? folder : canonical.string();
}

// Returns true iff path is folder or lies below it; both are canonical.
bool holds(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
  return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

std::vector<std::string> namesBelow(const std::string& root, const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = root.size();
  while (start < path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool isFolder(EntryKind kind) { return kind == EntryKind::kFolder; }
bool isRegularFile(EntryKind kind) { return kind == EntryKind::kFile; }
bool isFileOrFolder(EntryKind kind) {
  return kind == EntryKind::kFile || kind == EntryKind::kFolder;
}

// The kind of what path names, links followed.
EntryKind kindAt(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return EntryKind::kOther;
  if (S_ISREG(status.st_mode)) return EntryKind::kFile;
  return S_ISDIR(status.st_mode) ? EntryKind::kFolder : EntryKind::kOther;
}

// The kind a directory entry tells without a look at the entry itself; links are followed later.
EntryKind kindOfEntry(unsigned char type) {
  switch (type) {
    case DT_REG:
      return EntryKind::kFile;
    case DT_DIR:
      return EntryKind::kFolder;
    case DT_LNK:
    case DT_UNKNOWN:
      return EntryKind::kUnknown;
    default:
      return EntryKind::kOther;
  }
}

// Every entry of folder, or nothing when it cannot be read to its end. Throws ReadError when
// descriptors or memory run short: that says nothing about the folder.
std::optional<FolderIndex> listFolder(const std::string& folder, NameView view) {
  DIR* const directory = ::opendir(folder.c_str());
  if (directory == nullptr) {
    throwIfResourceShortage();
    return std::nullopt;
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(directory, ::closedir);
  std::vector<FolderIndex::Entry> entries;
  errno = 0;
  while (const dirent* entry = ::readdir(directory)) {
    entries.push_back({entry->d_name, kindOfEntry(entry->d_type)});
  }
  if (errno != 0) {
    throwIfResourceShortage();
    return std::nullopt;
  }
  return FolderIndex(std::move(entries), view);
}

}  // namespace

std::optional<FolderIndex::Chosen> PosixFileSystem::chooseEntry(
    const std::string& folder, std::string_view pattern, FolderIndex::Accepts accepts) const {
  const FolderIndex* const index =
      listings_.find(folder, [this](const std::string& path) { return listFolder(path, view_); });
  if (index == nullptr) return std::nullopt;
  return index->choose(pattern, accepts,
                       [&](const std::string& name) { return kindAt(joinPath(folder, name)); });
}

PosixFileSystem::PosixFileSystem(const DriveFolders& driveFolders,
                                 const std::string& currentFolder, NameView view)
    : view_(view) {
  for (const auto& [letter, folder] : driveFolders) {
    const unsigned char drive = upperCaseByte(static_cast<unsigned char>(letter));
    if (drive >= 'A' && drive <= 'Z' && !folder.empty()) {
      driveFolders_[drive - 'A'] = canonicalFolder(folder);
    }
  }
  const std::string current = currentFolder.empty() ? "" : canonicalFolder(currentFolder);
  if (current.empty() || current.front() != '/') return;
  currentRoot_.assign(1, '/');  // not = "/": GCC 12 -O3 sees a false -Wrestrict there
  for (const std::string& folder : driveFolders_) {
    if (holds(folder, current) && folder.size() > currentRoot_.size()) currentRoot_ = folder;
  }
  currentBelowRoot_ = namesBelow(currentRoot_, current);
  // DOS keeps a current folder per drive: a drive whose folder holds the current folder has it
  // as its own; every other drive's current folder is its root.
  for (std::size_t drive = 0; drive < driveFolders_.size(); ++drive) {
    if (holds(driveFolders_[drive], current)) {
      driveCurrentBelow_[drive] = namesBelow(driveFolders_[drive], current);
    }
  }
}

PosixFileSystem PosixFileSystem::fromEnvironment(const DriveFolders& underneath, NameView view) {
  DriveFolders drives = underneath;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string variable = kDriveVariablePrefix + std::string(1, letter);
    if (const char* folder = std::getenv(variable.c_str())) drives[letter] = folder;
  }
  std::error_code error;
  const auto current = std::filesystem::current_path(error);
  return PosixFileSystem(drives, error ? std::string() : current.string(), view);
}

SearchResult PosixFileSystem::search(std::string_view name, LookupKind kind) const {
  const DosName dosName = parseDosName(name);
  if (dosName.entry.empty() && !dosName.anyEntry) return {};

  const auto findFolder = [this](const std::string& folder,
                                 std::string_view part) -> std::optional<std::string> {
    auto chosen = chooseEntry(folder, part, isFolder);
    if (!chosen) return std::nullopt;
    return std::move(chosen->name);
  };
  const auto drive = static_cast<std::size_t>(dosName.drive == 0 ? 0 : dosName.drive - 'A');
  Place place = Place::startOf(dosName, driveFolders_[drive], driveCurrentBelow_[drive],
                               currentRoot_, currentBelowRoot_);
  if (place.root.empty() || !place.enterAll(dosName.folders, findFolder)) return {};

  // A last part "." or ".." names the folder it resolves to, which only a folder search takes.
  if (isDotPart(dosName.entry)) {
    place.enter(dosName.entry, findFolder);
    const std::string path = place.path();
    if (kind != LookupKind::kDirectoriesIncluded || kindAt(path) != EntryKind::kFolder) return {};
    return SearchResult{true, std::string(dosName.entry), path};
  }

  const std::string folder = place.path();
  const std::string_view pattern = dosName.anyEntry ? kAnyEntryPattern : dosName.entry;
  const auto accepts = kind == LookupKind::kOrdinaryFilesOnly ? isRegularFile : isFileOrFolder;
  auto chosen = chooseEntry(folder, pattern, accepts);
  if (!chosen) return {};
  std::string path = joinPath(folder, chosen->name);
  return SearchResult{true, std::move(chosen->dosName), std::move(path)};
}

std::unique_ptr<ByteStream> PosixFileSystem::open(const std::string& path) const {
  return openRegularFile(path);
}

}  // namespace zovida
