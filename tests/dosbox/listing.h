// The tree as the emulator's DOS shows it: for each folder of a HostTree, the DOS path that
// leads to it and the names that DIR lists in it. Found breadth first, one emulator run per
// level of folders, each folder known by its kFolderId file.
#pragma once

#include <string>
#include <vector>

#include "emulator.h"
#include "host_tree.h"

namespace zovida::differential {

struct ListedFolder {
  const HostFolder* host = nullptr;
  std::string dosPath;   // "C:" for the root, "C:\LONGFO~1" below it; empty: it cannot be entered
  std::string longPath;  // the same with the host's names: "C:\Long Folder Name"
  std::vector<std::string> dosNames;  // every entry as DIR /B lists it, kFolderId left out
};

std::vector<ListedFolder> listTree(const HostTree& tree, Emulator& emulator);

}  // namespace zovida::differential
