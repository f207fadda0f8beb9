// Test support for the keyword checks: the one recording reporter, which keeps every Report
// value and warning it is handed, and a bench that hands lines to a check the way the line loop
// does, with a host board list and a folder around it; and the plain form of a fast path.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "checks/check_context.h"
#include "checks/line.h"
#include "files/memory_file_system.h"

namespace zovida::harness {

// A Report value with its texts owned, as a test compares it.
struct KeptReport {
  ReportKind kind;
  std::int64_t lineNumber = 0;
  std::int64_t column = 1;
  std::string label;
  std::string value;
  std::vector<std::int64_t> earlierLines;  // earlierLine, then moreEarlierLines
  std::int64_t count = 0;
  bool operator==(const KeptReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const KeptReport& r) {
  out << "{kind " << static_cast<int>(r.kind) << ", line " << r.lineNumber << ", column "
      << r.column << ", label \"" << r.label << "\", value \"" << r.value << "\", earlier";
  for (std::int64_t line : r.earlierLines) out << ' ' << line;
  return out << ", count " << r.count << "}";
}

struct KeptWarning {
  Warning warning;
  std::int64_t lineNumber = 0;
  std::string rawLine;
  bool operator==(const KeptWarning&) const = default;
};

// Keeps every report and warning, and always lets the check go on.
class RecordingReporter : public Reporter {
 public:
  void report(const Report& r) override {
    KeptReport kept{r.kind, r.lineNumber, r.column, std::string(r.label), std::string(r.value),
                    {},     r.count};
    if (r.earlierLine != 0) kept.earlierLines.push_back(r.earlierLine);
    kept.earlierLines.insert(kept.earlierLines.end(), r.moreEarlierLines.begin(),
                             r.moreEarlierLines.end());
    reports.push_back(std::move(kept));
  }
  void warn(Warning warning, std::int64_t lastLineNumber, std::string_view lastRawLine) override {
    warnings.push_back({warning, lastLineNumber, std::string(lastRawLine)});
  }
  std::vector<KeptReport> reports;
  std::vector<KeptWarning> warnings;
};

using Check = void (*)(CheckContext&, const Line&);

// A check's surroundings for a whole run: a folder (an empty one unless given), a host board list
// and the recording reporter.
struct CheckBench {
  explicit CheckBench(std::initializer_list<std::string_view> boardNames = {"General"},
                      const FileSystem* folder = nullptr)
      : context{folder != nullptr ? *folder : noFiles, boards, reporter} {
    for (std::string_view board : boardNames) boards.add(board);
  }

  // Hands text to check as line number, TABs turned into blanks and normalized as the line loop
  // does.
  void check(Check checkLine, std::string_view text, std::int64_t number = 1) {
    std::string raw(text);
    std::replace(raw.begin(), raw.end(), '\t', kBlank);
    checkLine(context, Line(number, raw));
  }

  MemoryFileSystem noFiles;
  HostBoardList boards;
  RecordingReporter reporter;
  CheckContext context;
};

// The plain form of AreaTable::shortPlainNumber, which a test and a benchmark hold it to: one
// to nine bytes, every one a digit, and their decimal value.
inline bool plainDigits(std::string_view text, std::uint64_t& number) {
  if (text.empty() || text.size() > 9) return false;
  number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

}  // namespace zovida::harness
