// The real checker on names that pass through a folder of 10^5 entries: many distinct names, a
// long walk up and down, a name of 10^5 stars. Each folder is listed once per run, so this takes
// well under a second; bench/hostile_trees.cpp prints the figures. The watchdog of runBinary
// ends a checker that hangs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/run_test_support.h"

namespace zovida::harness {
namespace {

constexpr std::int64_t kEntries = 100000;

std::string entryName(std::int64_t i) {
  char name[16];
  std::snprintf(name, sizeof name, "F%06ld.TXT", i);
  return name;
}

TEST(BigFolder, DistinctNamesWalksAndStarsAreAnsweredRight) {
  TemporaryFolder folder;
  std::filesystem::create_directories(folder.at("BIG") / "SUB");
  for (std::int64_t i = 0; i < kEntries; ++i) {
    ::close(::open((folder.at("BIG") / entryName(i)).c_str(), O_WRONLY | O_CREAT, 0644));
  }
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  std::vector<std::string> lines;
  // Lower case on purpose: each is found by its letters, whatever their case.
  for (std::int64_t i = 0; i < 1000; ++i)
    lines.push_back("news big\\f" + entryName(i * 97).substr(1));
  std::string walk = "NEWS BIG";
  while (walk.size() < 7000) walk += "\\SUB\\..";
  lines.push_back(walk + "\\F000001.TXT");
  lines.push_back("NEWS BIG\\" + std::string(100000, '*') + ".TXT");
  lines.push_back("NEWS BIG\\F0?9*.TXT");
  // The last finds nothing: no name fits the pattern ("*" fills its field, so "*Q*" would be
  // any name without an extension, as SUB is).
  lines.push_back("NEWS BIG\\Q*.TXT");
  folder.write("zib.ctl", controlFileOf(lines));

  const ProgramOutcome outcome = runBinary(folder.path(), {});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(),
            promptScreen(static_cast<std::int64_t>(lines.size()),
                         {"NEWS BIG\\Q*.TXT", "", "News file \"BIG\\Q*.TXT\" is not found!"}, "S"));
}

}  // namespace
}  // namespace zovida::harness
