// HostTree: the random folder tree that the emulator differential mounts as drive C:. Folders
// with long and short names, each holding host names of every shape a board may have: 8.3 names
// in both cases, long names, blanks, several dots, leading dots, the punctuation DOS allows,
// names sharing a prefix (enough of them for two-digit numbers), names equal but for case, a few
// with bytes of 128 and more. The same seed always gives the same tree.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zovida::differential {

// Each folder holds a file of this name with its path below the root, so that the emulator can
// tell which folder a DOS name leads to.
inline constexpr const char* kFolderId = "FOLDER.ID";

struct HostFolder {
  std::string path;                   // below the tree's root, "/" between folders
  std::vector<std::string> files;     // host names of the files inside, in the order made
  std::vector<std::string> children;  // host names of the folders inside
};

class HostTree {
 public:
  explicit HostTree(std::uint32_t seed);

  const std::vector<HostFolder>& folders() const { return folders_; }

  // Makes the folders and files below root, each file holding its own host name, and each
  // folder its kFolderId file.
  void create(const std::string& root) const;

 private:
  void fill(HostFolder& folder, int files);
  std::string randomName();
  std::string word(std::size_t size, const std::string& alphabet);
  std::size_t below(std::size_t bound) { return random_() % bound; }

  std::mt19937 random_;
  std::vector<HostFolder> folders_;
};

}  // namespace zovida::differential
