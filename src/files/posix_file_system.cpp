#include "files/posix_file_system.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

#include "base/text.h"
#include "files/dos_path.h"
#include "files/posix_file_stream.h"

namespace zovida {
namespace {

constexpr std::string_view kAnyEntryPattern = "*";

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

bool isFolder(mode_t mode) { return S_ISDIR(mode); }
bool isRegularFile(mode_t mode) { return S_ISREG(mode); }
bool isFileOrFolder(mode_t mode) { return S_ISREG(mode) || S_ISDIR(mode); }

// A folder reached by the search: a root, which ".." never climbs above, and the names of the
// folders below it.
struct Place {
  std::string root;
  std::vector<std::string> below;

  std::string path() const {
    std::string result = root;
    for (const std::string& name : below) result = joinPath(std::move(result), name);
    return result;
  }
};

// The entry of folder that pattern chooses among those that accepts() takes (links followed):
// the exact match if any, else the first match in byte order of names. Hidden names, "." and
// ".." never match.
std::optional<std::string> chooseEntry(const std::string& folder, std::string_view pattern,
                                       bool (*accepts)(mode_t)) {
  DIR* const directory = ::opendir(folder.c_str());
  if (directory == nullptr) return std::nullopt;
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(directory, ::closedir);

  std::vector<std::string> candidates;
  errno = 0;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name.front() != '.' && matchesDosPattern(pattern, name)) candidates.emplace_back(name);
  }
  if (errno != 0) return std::nullopt;

  std::sort(candidates.begin(), candidates.end());
  const auto exact = std::find(candidates.begin(), candidates.end(), pattern);
  if (exact != candidates.end()) std::rotate(candidates.begin(), exact, exact + 1);
  for (const std::string& name : candidates) {
    struct stat status {};
    if (::fstatat(::dirfd(directory), name.c_str(), &status, 0) == 0 && accepts(status.st_mode)) {
      return name;
    }
  }
  return std::nullopt;
}

// Moves place into the folder that part names. Returns false when there is none.
bool enterFolder(Place& place, std::string_view part) {
  if (part == ".") return true;
  if (part == "..") {
    if (!place.below.empty()) place.below.pop_back();
    return true;
  }
  if (hasWildcard(part)) return false;
  auto name = chooseEntry(place.path(), part, isFolder);
  if (!name) return false;
  place.below.push_back(std::move(*name));
  return true;
}

}  // namespace

PosixFileSystem::PosixFileSystem(const DriveFolders& driveFolders,
                                 const std::string& currentFolder) {
  for (const auto& [letter, folder] : driveFolders) {
    const unsigned char drive = upperCaseByte(static_cast<unsigned char>(letter));
    if (drive >= 'A' && drive <= 'Z' && !folder.empty()) {
      driveFolders_[drive - 'A'] = canonicalFolder(folder);
    }
  }
  const std::string current = currentFolder.empty() ? "" : canonicalFolder(currentFolder);
  if (current.empty() || current.front() != '/') return;
  currentRoot_ = "/";
  for (const std::string& folder : driveFolders_) {
    if (holds(folder, current) && folder.size() > currentRoot_.size()) currentRoot_ = folder;
  }
  currentBelowRoot_ = namesBelow(currentRoot_, current);
}

PosixFileSystem PosixFileSystem::fromEnvironment(const DriveFolders& underneath) {
  DriveFolders drives = underneath;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string variable = std::string("ZOVIDA_DRIVE_") + letter;
    if (const char* folder = std::getenv(variable.c_str())) drives[letter] = folder;
  }
  std::error_code error;
  const auto current = std::filesystem::current_path(error);
  return PosixFileSystem(drives, error ? std::string() : current.string());
}

SearchResult PosixFileSystem::search(std::string_view name, LookupKind kind) const {
  try {
    return searchOrThrow(name, kind);
  } catch (const std::exception&) {  // out of memory: the search failed, like any other failure
    return {};
  }
}

SearchResult PosixFileSystem::searchOrThrow(std::string_view name, LookupKind kind) const {
  const DosName dosName = parseDosName(name);
  if (dosName.entry.empty() && !dosName.anyEntry) return {};

  Place place;
  if (dosName.drive != 0) {
    place.root = driveFolders_[static_cast<std::size_t>(dosName.drive - 'A')];
  } else {
    place.root = currentRoot_;
    if (!dosName.fromRoot) place.below = currentBelowRoot_;
  }
  if (place.root.empty()) return {};

  for (const std::string_view part : dosName.folders) {
    if (!enterFolder(place, part)) return {};
  }

  // A last part "." or ".." names the folder it resolves to, which only a folder search takes.
  if (isDotPart(dosName.entry)) {
    struct stat status {};
    enterFolder(place, dosName.entry);
    const std::string path = place.path();
    if (kind != LookupKind::kDirectoriesIncluded || ::stat(path.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode)) {
      return {};
    }
    return SearchResult{true, std::string(dosName.entry), path};
  }

  const std::string folder = place.path();
  const std::string_view pattern = dosName.anyEntry ? kAnyEntryPattern : dosName.entry;
  const auto accepts = kind == LookupKind::kOrdinaryFilesOnly ? isRegularFile : isFileOrFolder;
  auto stored = chooseEntry(folder, pattern, accepts);
  if (!stored) return {};
  std::string path = joinPath(folder, *stored);
  return SearchResult{true, std::move(*stored), std::move(path)};
}

std::unique_ptr<ByteStream> PosixFileSystem::open(const std::string& path) const {
  return openRegularFile(path);
}

}  // namespace zovida
