// Each fast path of the line loop beside the plain form it stands for, on the same inputs in the
// same run: the time of each per item and the gain of the fast one. A fast path stays only while
// its gain is printed here and is worth having.
//
//   board names   HostBoardList::holds (hashed) against a scan of the names, 64 boards
//   LF search     the line loop with the file hints told by the reader's one test per chunk,
//                 against a memchr of every line
//   area numbers  AreaTable::hold against a map of numeric keys, for numbers in order (dense)
//                 and for random twelve-digit ones (whole numbers by value)
//   plain digits  AreaTable::shortPlainNumber (a word at a time) against a loop over the digits
//   keywords      matchingKeyword (two bytes pick the one candidate) against a test of each
//                 keyword in turn, on the lines' keyword heads
//   line heads    Line::read (the head upper-cased two words at a time) against the head
//                 trimmed and upper-cased byte by byte
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "checks/area_table.h"
#include "checks/checks_test_support.h"
#include "checks/numeric_value.h"
#include "files/memory_file_system.h"
#include "hostcfg/host_board_list.h"
#include "in_turn.h"
#include "run/control_file_reader.h"
#include "run/file_hints.h"
#include "run/keyword_table.h"
#include "run/line_loop.h"

namespace {

constexpr int kRounds = 31;

void printPair(const char* name, const char* unit, double items, const std::vector<double>& s) {
  const double fast = s[0] * 1e9 / items;
  const double plain = s[1] * 1e9 / items;
  std::printf("%-14s %7.2f ns per %s, plain form %7.2f ns: %+.1f %%\n", name, fast, unit, plain,
              (plain - fast) * 100 / plain);
}

std::string boardName(unsigned i) { return "Board " + std::to_string(i); }

void boardNames() {
  zovida::HostBoardList boards;
  for (unsigned i = 0; i < zovida::kHostBoardCapacity; ++i) boards.add(boardName(i));
  std::vector<std::string> asked;
  std::mt19937 random(11);
  for (int i = 0; i < 4096; ++i)
    asked.push_back(boardName(static_cast<unsigned>(random() % 80)));  // some not held
  const std::vector<std::string>& names = boards.names();
  std::size_t found = 0;
  const auto seconds = bench::medianSecondsInTurn(
      {[&] {
         for (const std::string& name : asked) found += boards.holds(name);
       },
       [&] {
         for (const std::string& name : asked)
           found += std::find(names.begin(), names.end(), name) != names.end();
       }},
      kRounds);
  bench::keep(found);
  printPair("board names", "look-up", static_cast<double>(asked.size()), seconds);
}

// Lines of the 60 % MSGAREA benchmark file, CR LF ended.
std::string controlText(int lines) {
  static const char* const kOthers[] = {"SYSNAME The Sample Board",
                                        "TEMPDIR TEMP",
                                        "WELCOMEFILE TEXT/WELCOME.TXT",
                                        "RESTRICT 50",
                                        "; a comment line that the loop skips",
                                        ""};
  std::string bytes;
  for (int i = 0; i < lines; ++i) {
    bytes += i % 5 < 3 ? "MSGAREA " + std::to_string(i) + " TAG" + std::to_string(i % 1000) +
                             " \"" + boardName(static_cast<unsigned>(i % 64)) + "\""
                       : kOthers[i % 6];
    bytes += "\r\n";
  }
  return bytes;
}

// The line loop over the lines of the 60 % file, every line shown to the file hints as the
// programs do (the reader has told whether it holds an LF), or searched for one by memchr.
void lfSearch() {
  constexpr int kLines = 100000;
  const std::string text = controlText(kLines);
  zovida::MemoryFileSystem folder;
  folder.addFolder("TEMP");
  folder.addFile("TEXT/WELCOME.TXT", "Welcome\r\n");
  std::vector<std::string> names;
  for (unsigned i = 0; i < zovida::kHostBoardCapacity; ++i) names.push_back(boardName(i));
  struct Hinted : zovida::LineObserver {
    void lineRead(const zovida::Line& line) override { hints.see(line); }
    zovida::FileHints hints;
  };
  struct Searched : zovida::LineObserver {
    void lineRead(const zovida::Line& line) override {
      found += std::memchr(line.raw().data(), '\n', line.raw().size()) != nullptr;
    }
    std::size_t found = 0;
  };
  const auto loop = [&](zovida::LineObserver& observer) {
    zovida::harness::CheckBench bench({}, &folder);
    for (const std::string& name : names) bench.boards.add(name);
    zovida::ControlFileReader reader(std::make_unique<zovida::MemoryByteStream>(text));
    zovida::LineLoop().run(reader, bench.context, observer);
    bench::keep(bench.reporter.reports.size());
  };
  const auto seconds = bench::medianSecondsInTurn({[&] {
                                                     Hinted hinted;
                                                     loop(hinted);
                                                   },
                                                   [&] {
                                                     Searched searched;
                                                     loop(searched);
                                                   }},
                                                  kRounds);
  printPair("LF search", "line", kLines, seconds);
}

// The plain form of the area table: every number's numeric key, and a map from keys to lines.
std::size_t holdAllByKeys(const std::vector<std::string>& numbers) {
  std::unordered_map<std::string, std::int64_t> firstLines;
  std::string key;
  std::size_t twins = 0;
  std::int64_t line = 0;
  for (const std::string& number : numbers) {
    zovida::assignNumericKey(number, key);
    twins += !firstLines.emplace(key, ++line).second;
  }
  return twins;
}

std::size_t holdAll(const std::vector<std::string>& numbers) {
  zovida::AreaTable table;
  std::size_t twins = 0;
  std::int64_t line = 0;
  for (const std::string& number : numbers) twins += table.hold(number, ++line).first != 0;
  return twins;
}

void areaNumbers() {
  constexpr int kNumbers = 200000;
  std::vector<std::string> inOrder;
  std::vector<std::string> twelveDigits;
  std::mt19937_64 random(13);
  for (int i = 1; i <= kNumbers; ++i) {
    inOrder.push_back(std::to_string(i));
    twelveDigits.push_back(std::to_string(100000000000 + random() % 900000000000));
  }
  for (const auto& [name, numbers] :
       {std::pair{"areas 1..2e5", &inOrder}, std::pair{"areas 12-digit", &twelveDigits}}) {
    const auto seconds = bench::medianSecondsInTurn(
        {[&] { bench::keep(holdAll(*numbers)); }, [&] { bench::keep(holdAllByKeys(*numbers)); }},
        kRounds);
    printPair(name, "number", kNumbers, seconds);
  }
}

void plainDigits() {
  std::vector<std::string> numbers;
  std::mt19937 random(19);
  for (int i = 0; i < 4096; ++i) numbers.push_back(std::to_string(random() % 100000000));
  constexpr int kPasses = 50;
  const auto sumOf = [&](auto parse) {
    std::uint64_t sum = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
      for (const std::string& text : numbers) {
        std::uint64_t number = 0;
        if (parse(text, number)) sum += number;
      }
    }
    bench::keep(sum);
  };
  const auto seconds =
      bench::medianSecondsInTurn({[&] { sumOf(zovida::AreaTable::shortPlainNumber); },
                                  [&] { sumOf(zovida::harness::plainDigits); }},
                                 kRounds);
  printPair("plain digits", "number", 4096.0 * kPasses, seconds);
}

// The lines of the 60 % file, one by one.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t cr = text.find('\r', at);
    lines.push_back(text.substr(at, cr - at));
    at = cr + 2;
  }
  return lines;
}

void keywords() {
  const std::vector<std::string> lines = linesOf(controlText(4096));
  std::vector<zovida::Line> heads(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) heads[i].read(lines[i]);
  constexpr int kPasses = 20;
  const auto matchAll = [&](auto match) {
    int sum = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
      for (const zovida::Line& line : heads) sum += match(line.keywordHead());
    }
    bench::keep(sum);
  };
  const auto seconds =
      bench::medianSecondsInTurn({[&] { matchAll(zovida::matchingKeyword); },
                                  [&] {
                                    matchAll([](std::string_view head) {
                                      const auto all = zovida::keywords();
                                      for (std::size_t i = 0; i < all.size(); ++i) {
                                        if (head.starts_with(all[i])) return static_cast<int>(i);
                                      }
                                      return -1;
                                    });
                                  }},
                                 kRounds);
  printPair("keywords", "line", static_cast<double>(lines.size()) * kPasses, seconds);
}

void lineHeads() {
  const std::vector<std::string> lines = linesOf(controlText(4096));
  constexpr int kPasses = 20;
  zovida::Line line;
  const auto seconds = bench::medianSecondsInTurn(
      {[&] {
         for (int pass = 0; pass < kPasses; ++pass) {
           for (const std::string& raw : lines) {
             line.read(raw, false);
             bench::keep(line.keywordHead().data());
           }
         }
       },
       [&] {
         std::array<char, zovida::Line::kHeadBytes> head{};
         for (int pass = 0; pass < kPasses; ++pass) {
           for (const std::string& raw : lines) {
             const std::string_view text =
                 zovida::trimLeadingBlanks(raw).substr(0, zovida::Line::kHeadBytes);
             for (std::size_t i = 0; i < text.size(); ++i) {
               head[i] =
                   static_cast<char>(zovida::upperCaseByte(static_cast<unsigned char>(text[i])));
             }
             bench::keep(head);
           }
         }
       }},
      kRounds);
  printPair("line heads", "line", static_cast<double>(lines.size()) * kPasses, seconds);
}

}  // namespace

int main() {
  std::printf("fast paths against their plain forms (medians of %d rounds in turn):\n", kRounds);
  boardNames();
  lfSearch();
  areaNumbers();
  plainDigits();
  keywords();
  lineHeads();
  return 0;
}
