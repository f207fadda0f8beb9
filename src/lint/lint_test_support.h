// Test support for the lint: the fixture folder tests/fixtures/lint, a format that keeps what it
// is given, and a way to name a problem both as the interactive checker shows it and as the
// lint lists it ("kind@line"), so the two can be compared in order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/memory_file_system.h"
#include "lint/diagnostic.h"
#include "lint/lint_message.h"
#include "report/report_text.h"

namespace zovida::harness {

inline const std::string kLintFixtureFolder =
    std::string(ZOVIDA_SOURCE_DIR) + "/tests/fixtures/lint";
inline constexpr const char* kLintFixtureFiles[] = {"CONFIG.CTL", "zib.ctl", "surplus.ctl"};

inline std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The fixture folder in memory.
inline MemoryFileSystem lintFixture() {
  MemoryFileSystem folder;
  for (const char* name : kLintFixtureFiles) {
    folder.addFile(name, readFile(kLintFixtureFolder + "/" + name));
  }
  return folder;
}

// Keeps every diagnostic with a copy of its line, which the lint hands over only as a view.
class CollectingFormat : public DiagnosticFormat {
 public:
  void add(const LintedFile&, const Diagnostic& diagnostic) override {
    diagnostics.push_back(diagnostic);
    diagnostics.back().rawLine = lines_.emplace_back(diagnostic.rawLine);
  }
  void finish() override {}
  std::vector<Diagnostic> diagnostics;

 private:
  std::deque<std::string> lines_;  // stable: the views above point into them
};

inline std::string nameOf(const Diagnostic& diagnostic) {
  return std::string(diagnostic.kind) + "@" + std::to_string(diagnostic.line);
}

inline std::vector<std::string> rowsOf(std::string_view screen) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = screen.find('\n', start)) != std::string_view::npos;
       start = end + 1) {
    rows.emplace_back(screen.substr(start, end - start));
  }
  return rows;
}

// The number after marker in row, or 0.
inline std::int64_t numberAfter(std::string_view row, std::string_view marker) {
  const std::size_t at = row.find(marker);
  return at == std::string_view::npos
             ? 0
             : std::atol(std::string(row.substr(at + marker.size())).c_str());
}

// The kind of the report on a prompt's screen, told by the system's own texts.
inline std::string_view kindShown(const std::vector<std::string>& rows) {
  const auto shows = [&](auto&& test) {
    for (const std::string& row : rows) {
      if (test(std::string_view(row))) return true;
    }
    return false;
  };
  for (int k = 0; k <= static_cast<int>(ReportKind::kLongBoardName); ++k) {
    const auto kind = static_cast<ReportKind>(k);
    const auto lines = report_text::explanation(kind);
    if (!lines.empty() && shows([&](std::string_view row) { return row == lines.front(); })) {
      return kindName(kind);
    }
  }
  if (shows([](std::string_view row) { return row == report_text::kSysIdTooLong; }))
    return kindName(ReportKind::kSysIdTooLong);
  if (shows([](std::string_view row) { return row == report_text::kTempDirWithoutValue; }))
    return kindName(ReportKind::kTempDirWithoutValue);
  if (shows([](std::string_view row) { return row.ends_with(report_text::kIsNotFound); }))
    return kindName(ReportKind::kPathNotFound);
  if (shows(
          [](std::string_view row) { return row.starts_with(report_text::kAreaNumberDuplicate); }))
    return kindName(ReportKind::kDuplicateAreaNumber);
  if (shows([](std::string_view row) { return row == report_text::kParameterError; }))
    return kindName(ReportKind::kMissingAreaNumber);
  return "unknown";
}

// "kind@line" of the report on a prompt's screen of a run over controlFile (whose lines are all
// different). The line is taken from the heading where the report has one, else from the echo.
inline std::string reportShown(std::string_view screen, std::string_view controlFile) {
  const std::vector<std::string> rows = rowsOf(screen);
  std::int64_t line = 0;
  for (std::size_t r = 4; r < rows.size() && line == 0; ++r) {
    line = numberAfter(rows[r], "in line#");
    if (line == 0) line = numberAfter(rows[r], report_text::kOnLine);
  }
  if (line == 0) {
    // The echoed raw line (TABs are blanks on screen): the longest file line that ends a row.
    std::size_t longest = 0;
    std::int64_t number = 0;
    for (const std::string& fileLine : rowsOf(std::string(controlFile).append("\n"))) {
      ++number;
      std::string raw = fileLine.substr(0, fileLine.find_last_not_of('\r') + 1);
      std::replace(raw.begin(), raw.end(), '\t', ' ');
      for (std::size_t r = 3; r + 1 < rows.size(); ++r) {
        if (!raw.empty() && rows[r].ends_with(raw) && raw.size() > longest) {
          longest = raw.size();
          line = number;
        }
      }
    }
  }
  return std::string(kindShown(rows)) + "@" + std::to_string(line);
}

}  // namespace zovida::harness
