#include "files/file_system_win32.h"

#include <windows.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/code_page_437.h"
#include "base/text.h"
#include "base/wide_text.h"
#include "dos/dos_path.h"
#include "files/file_stream.h"
#include "files/host_file_system.h"
#include "dos/folder_index.h"

namespace zovida {
namespace {

constexpr std::string_view kAnyEntryPattern = "*.*";
// Hidden and system entries are the host's own business, as dot-names are on POSIX hosts.
constexpr DWORD kNeverMatches = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring joinPath(std::wstring folder, std::wstring_view name) {
  if (folder.empty() || !isSeparator(folder.back())) folder += L'\\';
  folder += name;
  return folder;
}

std::wstring rootOf(const std::wstring& path) {
  return std::filesystem::path(path).root_path().wstring();
}

// The full path of folder, without a separator at its end unless it is a root; as given when
// that fails (it then matches nothing).
std::wstring fullPath(const std::wstring& folder) {
  const DWORD size = GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr);
  if (size == 0) return folder;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(folder.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return folder;
  full.resize(length);
  const std::size_t rootLength = rootOf(full).size();
  while (full.size() > rootLength && isSeparator(full.back())) full.pop_back();
  return full;
}

bool sameLetterBlind(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Returns true iff path is folder or lies below it; both are full paths.
bool holds(const std::wstring& folder, const std::wstring& path) {
  if (folder.empty() || path.size() < folder.size() ||
      !sameLetterBlind(folder, std::wstring_view(path).substr(0, folder.size()))) {
    return false;
  }
  return path.size() == folder.size() || isSeparator(folder.back()) ||
         isSeparator(path[folder.size()]);
}

std::vector<std::wstring> namesBelow(const std::wstring& root, const std::wstring& path) {
  std::vector<std::wstring> names;
  std::size_t start = root.size();
  while (start < path.size()) {
    std::size_t end = start;
    while (end < path.size() && !isSeparator(path[end])) ++end;
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool isFolder(EntryKind kind) { return kind == EntryKind::kFolder; }
bool isFile(EntryKind kind) { return kind == EntryKind::kFile; }
bool isFileOrFolder(EntryKind kind) {
  return kind == EntryKind::kFile || kind == EntryKind::kFolder;
}

// The listing tells every kind: links count as what their attributes say.
EntryKind kindOf(DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::kFolder;
  return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::kOther : EntryKind::kFile;
}
EntryKind neverAsked(const std::string&) { return EntryKind::kOther; }

// Calls take(name, attributes) for each entry of folder that matches pattern (Windows' own
// wildcards); returns false when the folder cannot be read to its end.
template <class Take>
bool forEachEntry(const std::wstring& folder, std::wstring_view pattern, Take take) {
  WIN32_FIND_DATAW data;
  const HANDLE find =
      FindFirstFileExW(joinPath(folder, pattern).c_str(), FindExInfoBasic, &data,
                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  const std::unique_ptr<void, BOOL (*)(HANDLE)> closer(find, FindClose);
  do {
    take(std::wstring_view(data.cFileName), data.dwFileAttributes);
  } while (FindNextFileW(find, &data));
  return GetLastError() == ERROR_NO_MORE_FILES;
}

// Every entry of folder (a UTF-8 path) but the hidden and system ones, by code-page-437 name.
std::optional<FolderIndex> listFolder(const std::string& folder, NameView view) {
  std::vector<FolderIndex::Entry> entries;
  const bool listed = forEachEntry(wideFromUtf8(folder), L"*", [&](std::wstring_view name,
                                                                   DWORD attributes) {
    if ((attributes & kNeverMatches) == 0) {
      entries.push_back({codePage437FromWide(name), kindOf(attributes)});
    }
  });
  if (!listed) return std::nullopt;
  return FolderIndex(std::move(entries), view);
}

// The name as stored of the entry of folder whose code-page-437 name is name. Windows allows no
// "?" in a name, so one there stands for a character that code page 437 lacks, and the entry is
// looked up by that pattern; every other name converts back exactly.
std::wstring storedName(const std::wstring& folder, const std::string& name) {
  std::wstring stored = wideFromCodePage437(name);
  if (name.find(kNotInCodePage437) == std::string::npos) return stored;
  forEachEntry(folder, stored, [&](std::wstring_view candidate, DWORD) {
    if (codePage437FromWide(candidate) == name) stored = candidate;
  });
  return stored;
}

}  // namespace

std::optional<FolderIndex::Chosen> Win32FileSystem::chooseEntry(
    const std::wstring& folder, std::string_view pattern, FolderIndex::Accepts accepts) const {
  const FolderIndex* const index = listings_.find(
      utf8FromWide(folder), [this](const std::string& path) { return listFolder(path, view_); });
  if (index == nullptr) return std::nullopt;
  return index->choose(pattern, accepts, neverAsked);
}

Win32FileSystem::Win32FileSystem(const DriveFolders& driveFolders,
                                 const std::wstring& currentFolder, NameView view)
    : view_(view) {
  for (const auto& [letter, folder] : driveFolders) {
    const unsigned char drive = upperCaseByte(static_cast<unsigned char>(letter));
    if (drive >= 'A' && drive <= 'Z' && !folder.empty()) {
      driveFolders_[drive - 'A'] = fullPath(folder);
    }
  }
  if (currentFolder.empty()) return;
  const std::wstring current = fullPath(currentFolder);
  currentRoot_ = rootOf(current);
  if (currentRoot_.empty()) return;
  for (const std::wstring& folder : driveFolders_) {
    if (holds(folder, current) && folder.size() > currentRoot_.size()) currentRoot_ = folder;
  }
  currentBelowRoot_ = namesBelow(currentRoot_, current);
  // A drive that holds the current folder has it as its own; every other drive's is its root.
  for (std::size_t drive = 0; drive < driveFolders_.size(); ++drive) {
    const std::wstring root = driveRoot(static_cast<char>('A' + drive));
    if (holds(root, current)) driveCurrentBelow_[drive] = namesBelow(root, current);
  }
}

Win32FileSystem Win32FileSystem::fromEnvironment(const DriveFolders& underneath, NameView view) {
  DriveFolders drives = underneath;
  const std::string_view prefix = kDriveVariablePrefix;
  const std::wstring widePrefix(prefix.begin(), prefix.end());
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::wstring variable = widePrefix + static_cast<wchar_t>(letter);
    if (const wchar_t* folder = _wgetenv(variable.c_str())) drives[letter] = folder;
  }
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring current(size, L'\0');
  const DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, current.data());
  current.resize(length < size ? length : 0);
  return Win32FileSystem(drives, current, view);
}

std::wstring Win32FileSystem::driveRoot(char drive) const {
  const std::wstring& mapped = driveFolders_[static_cast<std::size_t>(drive - 'A')];
  return mapped.empty() ? std::wstring{static_cast<wchar_t>(drive), L':', L'\\'} : mapped;
}

SearchResult Win32FileSystem::search(std::string_view name, LookupKind kind) const {
  try {
    return searchOrThrow(name, kind);
  } catch (const std::exception&) {  // out of memory: the search failed, like any other failure
    return {};
  }
}

SearchResult Win32FileSystem::searchOrThrow(std::string_view name, LookupKind kind) const {
  const DosName dosName = parseDosName(name);
  if (dosName.entry.empty() && !dosName.anyEntry) return {};

  // The stored name, not the code-page-437 one, goes into the place's path.
  const auto findFolder = [this](const std::wstring& folder,
                                 std::string_view part) -> std::optional<std::wstring> {
    const auto chosen = chooseEntry(folder, part, isFolder);
    if (!chosen) return std::nullopt;
    return storedName(folder, chosen->name);
  };
  const auto drive = static_cast<std::size_t>(dosName.drive == 0 ? 0 : dosName.drive - 'A');
  const std::wstring root = dosName.drive == 0 ? std::wstring() : driveRoot(dosName.drive);
  Place place =
      Place::startOf(dosName, root, driveCurrentBelow_[drive], currentRoot_, currentBelowRoot_);
  if (place.root.empty() || !place.enterAll(dosName.folders, findFolder)) return {};

  // A last part "." or ".." names the folder it resolves to, which only a folder search takes.
  if (isDotPart(dosName.entry)) {
    place.enter(dosName.entry, findFolder);
    const std::wstring path = place.path();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (kind != LookupKind::kDirectoriesIncluded || attributes == INVALID_FILE_ATTRIBUTES ||
        kindOf(attributes) != EntryKind::kFolder) {
      return {};
    }
    return SearchResult{true, std::string(dosName.entry), utf8FromWide(path)};
  }

  const std::wstring folder = place.path();
  const std::string_view pattern = dosName.anyEntry ? kAnyEntryPattern : dosName.entry;
  const auto accepts = kind == LookupKind::kOrdinaryFilesOnly ? isFile : isFileOrFolder;
  auto chosen = chooseEntry(folder, pattern, accepts);
  if (!chosen) return {};
  std::string path = utf8FromWide(joinPath(folder, storedName(folder, chosen->name)));
  return SearchResult{true, std::move(chosen->dosName), std::move(path)};
}

std::unique_ptr<ByteStream> Win32FileSystem::open(const std::string& path) const {
  return openRegularFile(path);
}

}  // namespace zovida
