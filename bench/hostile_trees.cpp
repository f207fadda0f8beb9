// Times the headless checker and the lint on inputs a hostile user would try: a folder of 10^5
// entries searched by many distinct names, by a long walk up and down one folder, by a name of
// 10^5 stars, the search cache just past its bound, a folder of 10^5 long names (their short
// names made), look-ups through 2^16 names equal but for case, and lines of 20 and 100 MB (peak
// memory, and a 20 MB line under an address-space limit of 100,000 KiB, as `ulimit -v 100000`).
//
// usage: zovida_bench_hostile ZEDORURU ZEDORURU-LINT [WORK-FOLDER]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure.h"

namespace fs = std::filesystem;

namespace {

constexpr long kEntries = 100000;
constexpr long kDistinctNames = 10000;
constexpr long kCacheBound = 4096;  // the search cache's bound in answers
constexpr long kLimitKilobytes = 100000;
constexpr unsigned kCaseTwins = 1u << 16;

// The name of entry i of the big folder.
std::string entryName(long i) {
  char name[16];
  std::snprintf(name, sizeof name, "F%06ld.TXT", i);
  return name;
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

// n lines that name the big folder's entries in turn, cycling through `distinct` of them.
std::vector<std::string> newsLines(long n, long distinct) {
  std::vector<std::string> lines;
  for (long i = 0; i < n; ++i)
    lines.push_back("NEWS BIG\\" + entryName(i % distinct * 7 % kEntries));
  return lines;
}

void print(const char* what, const bench::Measure& m) {
  std::printf("%-58s %9.3f s %9ld KiB  exit %d\n", what, m.seconds, m.peakKilobytes, m.exitCode);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::Arguments> arguments =
      bench::argumentsOf(argc, argv, "zovida-hostile");
  if (!arguments) return 2;
  const std::string& checker = arguments->checker;
  const std::string& lint = arguments->lint;
  const fs::path& folder = arguments->folder;
  fs::create_directories(folder / "BIG" / "SUB");
  for (long i = 0; i < kEntries; ++i) {
    ::close(::open((folder / "BIG" / entryName(i)).c_str(), O_WRONLY | O_CREAT, 0644));
  }
  // CONFIG.CTL of version 2.3 with no boards.
  std::ofstream(folder / "CONFIG.CTL", std::ios::binary)
      << std::string("\xff\x02\x00\x02\x03\x00", 6);
  const fs::path noKeys = "/dev/null";
  const auto run = [&](const std::string& program, const char* file) {
    return bench::best({program, file}, folder, noKeys);
  };

  std::printf("folder of %ld entries\n", kEntries);
  writeLines(folder / "distinct.ctl", newsLines(kDistinctNames, kDistinctNames));
  print("10^4 distinct names, checker", run(checker, "distinct.ctl"));
  print("10^4 distinct names, lint", run(lint, "distinct.ctl"));
  std::string walk = "NEWS BIG";
  while (walk.size() < 7000) walk += "\\SUB\\..";
  writeLines(folder / "walk.ctl", {walk + "\\X"});
  print("one 7 KB line BIG\\SUB\\..\\SUB\\..\\...\\X", run(checker, "walk.ctl"));
  writeLines(folder / "stars.ctl", {"NEWS BIG\\" + std::string(100000, '*') + "Q"});
  print("one name of 10^5 stars", run(checker, "stars.ctl"));
  for (const long distinct : {kCacheBound - 1, kCacheBound + 1}) {
    writeLines(folder / "cycle.ctl", newsLines(10 * distinct, distinct));
    const std::string what = std::to_string(distinct) + " names in turn, 10 times";
    print(what.c_str(), run(checker, "cycle.ctl"));
  }

  // Long names: the folder's short names are made once, then every line finds one.
  fs::create_directories(folder / "LONG");
  for (long i = 0; i < kEntries; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "long_name_%06ld.txt", i);
    ::close(::open((folder / "LONG" / name).c_str(), O_WRONLY | O_CREAT, 0644));
  }
  writeLines(folder / "long.ctl",
             std::vector<std::string>(kDistinctNames, "NEWS LONG\\LONG_N~1.TXT"));
  print("folder of 10^5 long names, 10^4 lines, checker", run(checker, "long.ctl"));
  fs::remove_all(folder / "LONG");

  // Names equal but for case: every look-up goes through the 2^16 files named "abcdefghijklmnop"
  // in some case, searched as a folder. The long view walks them once per kind rule.
  fs::create_directories(folder / "TWINS");
  for (unsigned variant = 0; variant < kCaseTwins; ++variant) {
    std::string name = "abcdefghijklmnop";
    for (std::size_t bit = 0; bit < name.size(); ++bit) {
      if ((variant >> bit & 1) != 0) name[bit] = static_cast<char>(name[bit] - 'a' + 'A');
    }
    ::close(::open((folder / "TWINS" / name).c_str(), O_WRONLY | O_CREAT, 0644));
  }
  std::vector<std::string> throughTwins;
  for (long i = 0; i < kDistinctNames; ++i) {
    throughTwins.push_back("NEWS TWINS\\ABCDEFGHIJKLMNOP\\F" + std::to_string(i) + ".TXT");
  }
  writeLines(folder / "twins.ctl", throughTwins);
  print("2^16 case twins, 10^4 lines through them, lint", run(lint, "twins.ctl"));
  print("the same in the long view (--long-names)",
        bench::best({lint, "--long-names", "twins.ctl"}, folder, noKeys));
  fs::remove_all(folder / "TWINS");

  for (const long megabytes : {20, 100}) {
    const std::string file = std::to_string(megabytes) + "mb.ctl";
    writeLines(folder / file, {"MSGAREA 1 " + std::string(megabytes << 20, 'A')});
    const std::string line = std::to_string(megabytes) + " MB line, ";
    print((line + "checker").c_str(), run(checker, file.c_str()));
    print((line + "lint").c_str(), run(lint, file.c_str()));
  }
  const std::string limited = "20 MB line, ulimit -v " + std::to_string(kLimitKilobytes) + ", ";
  print((limited + "checker").c_str(),
        bench::runOnce({checker, "20mb.ctl"}, folder, noKeys, kLimitKilobytes));
  print((limited + "lint").c_str(),
        bench::runOnce({lint, "20mb.ctl"}, folder, noKeys, kLimitKilobytes));
  fs::remove_all(folder / "BIG");
  return 0;
}
