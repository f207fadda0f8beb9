#include "host_tree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zovida::differential {
namespace {

const std::string kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// What DOS allows in a name besides letters, digits, "_" and "-".
const std::string kPunctuation = "!#$%&'()@^`{}~";
// Bytes DOS lists in a host name but refuses in a name it is given (the others of the kind
// would break the batch file's lines).
const std::string kRefusedWhenGiven = "[]";
// Code-page-437 letters and bytes of UTF-8 names.
const std::string kHighBytes = "\x81\x84\x8e\x94\x99\x9a\xa4\xe1\xc3\xa9";

// Flips the case of some letters of name, at least one; name when it has none.
std::string caseTwin(std::string name, std::mt19937& random) {
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (kLetters.find(name[i]) != std::string::npos) letters.push_back(i);
  }
  if (letters.empty()) return name;
  bool flipped = false;
  for (const std::size_t i : letters) {
    if (random() % 2 == 0 && !(flipped && i == letters.back())) continue;
    name[i] = static_cast<char>(name[i] ^ 0x20);
    flipped = true;
  }
  if (!flipped) name[letters.front()] = static_cast<char>(name[letters.front()] ^ 0x20);
  return name;
}

}  // namespace

HostTree::HostTree(std::uint32_t seed) : random_(seed) {
  // The root, folders with an 8.3 name, with blanks, with a long name, one inside another
  // long-named one, and one whose name has two dots, which the emulator lists but cannot open.
  folders_ = {{"", {}, {"Docs", "Long Folder Name", "bulletins_and_news", "v1.2.3"}},
              {"Docs", {}, {}},
              {"Long Folder Name", {}, {"nested_long_folder"}},
              {"Long Folder Name/nested_long_folder", {}, {}},
              {"bulletins_and_news", {}, {}},
              {"v1.2.3", {}, {}}};
  const int files[] = {0, 44, 40, 14, 44, 3};
  for (std::size_t i = 0; i < folders_.size(); ++i) fill(folders_[i], files[i]);
}

void HostTree::fill(HostFolder& folder, int files) {
  std::vector<std::string>& names = folder.files;
  const auto add = [&](const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 40) return;
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    if (std::find(folder.children.begin(), folder.children.end(), name) != folder.children.end())
      return;
    names.push_back(name);
  };
  // One group long enough for numbers of two digits, in the folder of bulletins.
  if (folder.path == "bulletins_and_news") {
    const std::string prefix = "bulletin";
    for (int i = 1; i <= 12; ++i) add(prefix + std::to_string(i) + ".txt");
    // Stems that begin with the bytes "BULLE~10" leaves.
    add("bullexpress.txt");
    add("bulletin_board_rules.txt");
  }
  while (static_cast<int>(names.size()) < files) {
    const std::size_t choice = below(10);
    if (choice == 0 && !names.empty()) {
      add(caseTwin(names[below(names.size())], random_));
    } else if (choice == 1) {
      // Names sharing their first six to eight letters.
      const std::string prefix = word(6 + below(3), kLetters);
      const std::size_t group = 2 + below(4);
      for (std::size_t i = 0; i < group; ++i) {
        std::string name = prefix + word(1 + below(5), kPlain);
        if (below(3) != 0) name += "." + word(1 + below(3), kPlain);
        add(name);
      }
    } else {
      add(randomName());
    }
  }
}

std::string HostTree::word(std::size_t size, const std::string& alphabet) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += alphabet[below(alphabet.size())];
  return text;
}

// Every draw in a statement of its own: the order in which the operands of "+" are worked out
// differs between compilers, and the same seed must make the same tree with each.
std::string HostTree::randomName() {
  const std::size_t shape = below(100);
  const auto extension = [&](std::size_t longest) {
    if (below(4) == 0) return std::string();
    return "." + word(1 + below(longest), kPlain);
  };
  std::string name;
  if (shape < 20) {  // an 8.3 name
    name = word(1 + below(8), kPlain);
    name += extension(3);
  } else if (shape < 36) {  // a long name
    name = word(9 + below(10), kPlain);
    name += extension(4);
  } else if (shape < 44) {
    name = word(1 + below(8), kPlain);
    name += "." + word(4 + below(3), kPlain);
  } else if (shape < 56) {
    // Words parted by blanks, maybe one before or after them.
    if (below(6) == 0) name = " ";
    const std::size_t words = 2 + below(2);
    for (std::size_t i = 0; i < words; ++i) {
      if (i > 0) name += std::string(1 + below(2), ' ');
      name += word(1 + below(6), kPlain);
    }
    if (below(2) == 0) {
      name += "." + word(1 + below(2), kPlain);
      if (below(2) == 0) name += " ";
    }
    if (below(6) == 0) name += " ";
  } else if (shape < 68) {
    const std::string mixed = kPlain + kPunctuation + kPunctuation + kRefusedWhenGiven;
    name = word(1 + below(11), mixed);
    if (below(2) == 0) name += "." + word(1 + below(3), mixed);
  } else if (shape < 76) {
    // Several dots, doubled now and then.
    name = word(1 + below(5), kPlain);
    const std::size_t dots = 2 + below(2);
    for (std::size_t i = 0; i < dots; ++i) {
      name += below(4) == 0 ? ".." : ".";
      name += word(1 + below(4), kPlain);
    }
  } else if (shape < 86) {
    name = std::string(1 + below(2), '.');
    name += word(1 + below(10), kPlain);
    name += extension(3);
  } else if (shape < 92) {
    name = word(1 + below(8), kPlain);
    const std::size_t at = below(name.size() + 1);
    name.insert(at, 1, kHighBytes[below(kHighBytes.size())]);
    name += extension(3);
  } else {
    // Names that hold a tilde as the emulator's own short names do.
    name = word(1 + below(6), kPlain);
    name += "~" + std::to_string(1 + below(12));
    name += extension(3);
  }
  return name;
}

void HostTree::create(const std::string& root) const {
  namespace fs = std::filesystem;
  const auto write = [](const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text << "\r\n";
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
  };
  for (const HostFolder& folder : folders_) {
    const fs::path path = fs::path(root) / folder.path;
    for (const std::string& child : folder.children) fs::create_directories(path / child);
    write(path / kFolderId, folder.path);
    for (const std::string& name : folder.files) write(path / name, name);
  }
}

}  // namespace zovida::differential
