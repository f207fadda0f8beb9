// DosPlace: a folder that the DOS search has reached on a host: a root, which ".." never climbs
// above, and the stored names of the folders below it. The hosts differ only in their path
// strings (std::string with "/" on POSIX hosts, std::wstring with "\" on Windows) and in how
// they find a folder's entry.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "dos/dos_path.h"

namespace zovida {

template <class Path, typename Path::value_type kSeparator>
struct DosPlace {
  Path root;
  std::vector<Path> below;

  // The place that name starts from: with a drive, that drive's root and, unless a separator
  // follows the drive, the drive's current folder below it; without one, the current drive's
  // root and, unless the name opens with a separator, the current folder.
  static DosPlace startOf(const DosName& name, Path driveRoot,
                          const std::vector<Path>& driveCurrentBelow, Path currentRoot,
                          const std::vector<Path>& currentBelow) {
    DosPlace place;
    place.root = std::move(name.drive != 0 ? driveRoot : currentRoot);
    if (!name.fromRoot) place.below = name.drive != 0 ? driveCurrentBelow : currentBelow;
    return place;
  }

  // The host path of the place: the names below joined to the root.
  Path path() const {
    Path result = root;
    for (const Path& name : below) {
      if (result.empty() || result.back() != kSeparator) result += kSeparator;
      result += name;
    }
    return result;
  }

  // Moves into the folder that part names: "." stays, ".." goes up (never above the root), a
  // part with wildcards names no folder, and any other is the folder whose stored name
  // findFolder(path(), part) returns, if it returns one. Returns false when there is none.
  template <class FindFolder>
  bool enter(std::string_view part, const FindFolder& findFolder) {
    if (part == ".") return true;
    if (part == "..") {
      if (!below.empty()) below.pop_back();
      return true;
    }
    if (hasWildcard(part)) return false;
    auto name = findFolder(path(), part);
    if (!name) return false;
    below.push_back(std::move(*name));
    return true;
  }

  // Enters each of parts in turn; false as soon as one names no folder.
  template <class FindFolder>
  bool enterAll(const DosFolders& parts, const FindFolder& findFolder) {
    for (const std::string_view part : parts) {
      if (!enter(part, findFolder)) return false;
    }
    return true;
  }
};

}  // namespace zovida
