// MSGAREA lines taken apart by the line loop. The input is split at CRs into lines; each becomes a
// MSGAREA line (kept as it is when it already is one). A recording reporter stands in for the
// prompt. Checked against plain statements of the rules: the area number is the word after the
// keyword field, and a line's one duplicate report names exactly the earlier lines whose area
// number has the same numeric value, in line order; the reports of a line come in the order of the
// steps, each about its own line.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "checks/check_context.h"
#include "checks/numeric_value.h"
#include "run/line_loop.h"
#include "run/control_file_reader.h"
#include "files/memory_file_system.h"
#include "fuzz_support.h"
#include "hostcfg/host_board_list.h"

namespace {

using zovida::Report;
using zovida::ReportKind;
using zovida::fuzz::require;

// Of a duplicate report's earlier lines, the first few and the last are kept: checking them all
// would make a run of n lines of one number cost n^2 again.
constexpr std::size_t kKeptEarlierLines = 4;

struct Recorded {
  ReportKind kind;
  long lineNumber;
  long column;
  std::vector<long> firstEarlierLines;
  long lastEarlierLine;
  long earlierLineCount;
  std::string value;
};

class RecordingReporter : public zovida::Reporter {
 public:
  void report(const Report& report) override {
    std::vector<long> first;
    if (report.earlierLine != 0) first.push_back(report.earlierLine);
    const auto more = report.moreEarlierLines;
    first.insert(first.end(), more.begin(),
                 more.begin() + static_cast<long>(std::min(more.size(), kKeptEarlierLines - 1)));
    const long last = more.empty() ? report.earlierLine : more.back();
    reports.push_back({report.kind, report.lineNumber, report.column, std::move(first), last,
                       report.earlierLineCount(), std::string(report.value)});
  }
  void warn(zovida::Warning, long, std::string_view) override {}
  std::vector<Recorded> reports;
};

// The word piece of text: through its first blank; empty when it holds none.
std::string_view wordPiece(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view{} : text.substr(0, blank + 1);
}

// Steps 1 to 3 of taking a MSGAREA line apart: the area number.
std::string_view areaNumberOf(std::string_view rawLine) {
  std::string_view rest = zovida::trimLeadingBlanks(rawLine);
  rest = zovida::trimLeadingBlanks(rest.substr(wordPiece(rest).size()));
  const std::string_view piece = wordPiece(rest);
  return piece.substr(0, piece.empty() ? 0 : piece.size() - 1);
}

// The raw lines of the control file made from input: TABs turned into blanks, as the loop does.
std::vector<std::string> msgAreaLines(std::string_view input) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < input.size()) {
    const std::size_t end = std::min(input.find('\r', start), input.size());
    std::string line(input.substr(start, end - start));
    for (char& byte : line) {
      if (byte == '\t' || byte == zovida::kCtrlZ) byte = ' ';
    }
    if (!zovida::upperCase(zovida::trimLeadingBlanks(line)).starts_with("MSGAREA")) {
      line.insert(0, "MSGAREA ");
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines =
      msgAreaLines(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string controlFile;
  for (const std::string& line : lines) controlFile += line + "\r\n";
  zovida::MemoryFileSystem folder;
  folder.addFile("ZIB.CTL", controlFile);
  zovida::HostBoardList boards;
  for (const char* name : {"General", "Fido", ""}) boards.add(name);
  RecordingReporter reporter;
  zovida::CheckContext context{folder, boards, reporter};
  zovida::ControlFileReader reader(
      folder.open(folder.search("ZIB.CTL", zovida::LookupKind::kOrdinaryFilesOnly).path));
  zovida::LineLoop loop;
  zovida::LineObserver unobserved;
  loop.run(reader, context, unobserved);

  std::map<std::string, std::vector<long>> linesByKey;  // the lines so far of each numeric key
  std::string key;
  std::size_t next = 0;  // the next recorded report
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const long lineNumber = static_cast<long>(i) + 1;
    const std::string_view areaNumber = areaNumberOf(lines[i]);
    zovida::assignNumericKey(areaNumber, key);
    std::vector<long>& expectedTwins = linesByKey[key];
    bool duplicateReported = false;
    bool missingReported = false;
    int lastKind = -1;
    for (; next < reporter.reports.size() && reporter.reports[next].lineNumber == lineNumber;
         ++next) {
      const Recorded& report = reporter.reports[next];
      require(static_cast<int>(report.kind) >= lastKind, "reports in the order of the steps");
      lastKind = static_cast<int>(report.kind);
      require(report.column >= 1, "columns count from 1");
      if (report.kind == ReportKind::kMissingAreaNumber) missingReported = true;
      if (report.kind == ReportKind::kDuplicateAreaNumber) {
        require(!duplicateReported, "one duplicate report a line");
        duplicateReported = true;
        require(report.value == areaNumber, "a duplicate report names the area number");
        require(!expectedTwins.empty() &&
                    report.earlierLineCount == static_cast<long>(expectedTwins.size()) &&
                    std::equal(report.firstEarlierLines.begin(), report.firstEarlierLines.end(),
                               expectedTwins.begin()) &&
                    report.lastEarlierLine == expectedTwins.back(),
                "duplicates are the earlier lines of equal value");
      }
      if (report.kind == ReportKind::kBoardNotFound) {
        require(lines[i].find(report.value) != std::string::npos && !report.value.empty(),
                "the board name is a part of the line");
      }
    }
    require(missingReported == areaNumber.empty(), "a missing number iff the number is empty");
    require(duplicateReported == !expectedTwins.empty(), "a duplicate iff a twin came before");
    expectedTwins.push_back(lineNumber);
  }
  require(next == reporter.reports.size(), "every report is about a line, in line order");
  return 0;
}
