#include "listing.h"

#include <algorithm>
#include <stdexcept>

namespace zovida::differential {
namespace {

constexpr std::string_view kFolderMark = "@@folder";
constexpr std::string_view kChildrenMark = "@@children";
constexpr std::string_view kEntriesMark = "@@entries";

struct Answer {
  std::string id;
  std::vector<std::string> children;
  std::vector<std::string> entries;
};

// Splits a run's lines at the marks: one answer per folder asked about, in order.
std::vector<Answer> answersOf(const std::vector<std::string>& lines) {
  std::vector<Answer> answers;
  std::vector<std::string>* into = nullptr;
  for (const std::string& line : lines) {
    if (line == kFolderMark) {
      answers.emplace_back();
      into = nullptr;
    } else if (line == kChildrenMark) {
      into = &answers.back().children;
    } else if (line == kEntriesMark) {
      into = &answers.back().entries;
    } else if (into != nullptr) {
      into->push_back(line);
    } else if (!answers.empty() && answers.back().id.empty()) {
      answers.back().id = line;
    }
  }
  return answers;
}

std::string longPathOf(const HostFolder& folder) {
  std::string path = "C:";
  for (const char c : folder.path) path += c == '/' ? '\\' : c;
  if (!folder.path.empty()) path.insert(2, "\\");
  return path;
}

}  // namespace

std::vector<ListedFolder> listTree(const HostTree& tree, Emulator& emulator) {
  std::vector<ListedFolder> listed;
  std::vector<std::string> level = {"C:"};
  while (!level.empty()) {
    std::vector<std::string> commands;
    for (const std::string& path : level) {
      commands.push_back("echo " + std::string(kFolderMark));
      commands.push_back("type " + path + "\\" + kFolderId);
      commands.push_back("echo " + std::string(kChildrenMark));
      commands.push_back("dir /b /ad " + path + "\\");
      commands.push_back("echo " + std::string(kEntriesMark));
      commands.push_back("dir /b " + path + "\\");
    }
    const std::vector<Answer> answers = answersOf(emulator.run(commands));
    if (answers.size() != level.size()) throw std::runtime_error("the listing lost a folder");
    std::vector<std::string> next;
    for (std::size_t i = 0; i < level.size(); ++i) {
      const Answer& answer = answers[i];
      const auto host = std::find_if(tree.folders().begin(), tree.folders().end(),
                                     [&](const HostFolder& f) { return f.path == answer.id; });
      // A folder the emulator lists but cannot enter (its name has two dots) tells nothing.
      if (host == tree.folders().end()) continue;
      ListedFolder folder{&*host, level[i], longPathOf(*host), {}};
      for (const std::string& entry : answer.entries) {
        if (entry != kFolderId) folder.dosNames.push_back(entry);
      }
      for (const std::string& child : answer.children) {
        if (child != "." && child != "..") next.push_back(level[i] + "\\" + child);
      }
      listed.push_back(std::move(folder));
    }
    level = std::move(next);
  }
  for (const HostFolder& host : tree.folders()) {
    if (std::none_of(listed.begin(), listed.end(),
                     [&](const ListedFolder& f) { return f.host == &host; })) {
      listed.push_back({&host, {}, longPathOf(host), {}});
    }
  }
  return listed;
}

}  // namespace zovida::differential
