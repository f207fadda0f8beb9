#include "probes.h"

#include <set>

namespace zovida::differential {
namespace {

constexpr std::size_t kLongestProbe = 100;  // a batch line of DOS holds 127 bytes
const std::string kFiller = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class ProbeMaker {
 public:
  ProbeMaker(std::mt19937& random) : random_(random) {}

  std::vector<Probe> take() { return std::move(probes_); }

  void add(const std::string& name, const char* kind) {
    if (name.size() > kLongestProbe || name.find('"') != std::string::npos) return;
    if (made_.insert(name).second) probes_.push_back({name, kind});
  }

  // Probes of one DOS name as DIR lists it in the folder at path.
  void fromDosName(const std::string& path, const std::string& longPath, const std::string& dos) {
    const std::size_t dot = dos.find('.');
    const std::string stem = dos.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : dos.substr(dot + 1);
    add(path + "\\" + inSomeCase(dos), "DOS name");
    wildcard(path, stem, extension);
    switch (below(7)) {
      case 0:
        add(path + "\\" + stem + filler(1 + below(4)) + dotted(extension), "extended past 8.3");
        break;
      case 1:
        add(path + "\\" + stem + "." + extension + filler(1 + below(3)), "extended past 8.3");
        break;
      case 2:
        if (!extension.empty()) {
          add(path + "\\" + stem + "." + extension.substr(0, extension.size() - 1), "cut");
        } else if (stem.size() > 1) {
          add(path + "\\" + stem.substr(0, stem.size() - 1), "cut");
        }
        break;
      case 3:
        add(path + "\\" + dos + ".", "trailing dot");
        break;
      case 4:
        if (longPath != path) add(longPath + "\\" + dos, "DOS name through long folder names");
        break;
      case 5:
        add(path + "\\" + withBlanks(dos), "DOS name with blanks put in");
        break;
      default:
        wildcard(path, stem, extension);
    }
  }

  // Probes of one host name in the folder at path.
  void fromHostName(const std::string& path, const std::string& longPath, const std::string& host) {
    if (!path.empty()) add(path + "\\" + host, "long form");
    if (path.empty() || (longPath != path && below(4) == 0)) {
      add(longPath + "\\" + host, "long form through long folder names");
    }
  }

 private:
  std::size_t below(std::size_t bound) { return random_() % bound; }

  std::string filler(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += kFiller[below(kFiller.size())];
    return text;
  }

  // name with one or two blanks put in anywhere, which DOS drops.
  std::string withBlanks(std::string name) {
    for (std::size_t blanks = 1 + below(2); blanks > 0; --blanks) {
      const std::size_t at = below(name.size() + 1);
      name.insert(at, 1, ' ');
    }
    return name;
  }

  static std::string dotted(const std::string& extension) {
    return extension.empty() ? "" : "." + extension;
  }

  // name as listed, in lower case, or with its letters in either case at random.
  std::string inSomeCase(std::string name) {
    const std::size_t choice = below(4);
    for (char& c : name) {
      if ((c < 'A' || c > 'Z') || choice < 2 || (choice == 3 && below(2) == 0)) continue;
      c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
  }

  // Each draw in a statement of its own, so that every compiler makes the same probes.
  void wildcard(const std::string& path, const std::string& stem, const std::string& extension) {
    const std::string at = path + "\\";
    switch (below(6)) {
      case 0: {
        std::string name = stem + dotted(extension);
        for (std::size_t marks = 1 + below(2); marks > 0; --marks) {
          const std::size_t i = below(name.size());
          if (name[i] != '.') name[i] = '?';
        }
        add(at + name, "wildcard ? for a character");
        break;
      }
      case 1: {
        std::string name = at + stem.substr(0, below(stem.size() + 1)) + "*";
        name += filler(below(3));
        if (!extension.empty() || below(2) == 0) name += "." + extension;
        add(name, "wildcard * in the name");
        break;
      }
      case 2: {
        std::string name = at + stem + "." + extension.substr(0, below(extension.size() + 1));
        name += "*" + filler(below(2));
        add(name, "wildcard * in the extension");
        break;
      }
      case 3:
        add(at + stem.substr(0, below(stem.size() + 1)) + "*", "wildcard * without a dot");
        break;
      case 4: {
        std::string name = at + stem + std::string(1 + below(3), '?') + "." + extension;
        name += std::string(below(3), '?');
        add(name, "wildcard ? past the end of a field");
        break;
      }
      default:
        add(at + (below(2) == 0 ? "*." + extension : stem + ".*"), "wildcard *.EXT or NAME.*");
    }
  }

  std::mt19937& random_;
  std::set<std::string> made_;
  std::vector<Probe> probes_;
};

}  // namespace

std::vector<Probe> buildProbes(const std::vector<ListedFolder>& folders, std::mt19937& random) {
  ProbeMaker maker(random);
  for (const ListedFolder& folder : folders) {
    for (const std::string& dos : folder.dosNames) {
      maker.fromDosName(folder.dosPath, folder.longPath, dos);
    }
    for (const std::string& host : folder.host->files) {
      maker.fromHostName(folder.dosPath, folder.longPath, host);
    }
    for (const std::string& host : folder.host->children) {
      maker.fromHostName(folder.dosPath, folder.longPath, host);
    }
  }
  return maker.take();
}

bool isPlain(const std::string& name) {
  const std::string_view rest = std::string_view(name).substr(name.starts_with("C:") ? 2 : 0);
  for (const char c : rest) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '\\' || c == '.';
    if (!plain) return false;
  }
  return true;
}

}  // namespace zovida::differential
