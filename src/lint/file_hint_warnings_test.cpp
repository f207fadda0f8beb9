#include "lint/file_hint_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostcfg/hostcfg_test_support.h"
#include "lint/lint_file.h"
#include "lint/lint_test_support.h"

namespace zovida::harness {
namespace {

bool isFileHint(std::string_view kind) {
  return kind == kLfLineEndKind || kind == kByteOrderMarkKind || kind == kUtf8BoardNameKind;
}

// The file-hint warnings of a lint run over controlFile, as "kind@LINE:COLUMN".
std::vector<std::string> fileHints(const std::string& controlFile, LintWarnings warnings = {}) {
  const MemoryFileSystem folder = boardFolder(controlFile, {"General", "Caf\x82"});
  CollectingFormat format;
  lintControlFile(folder, "zib.ctl", format, warnings);
  std::vector<std::string> hints;
  for (const Diagnostic& d : format.diagnostics) {
    if (!isFileHint(d.kind)) continue;
    EXPECT_EQ(d.severity, Severity::kWarning);
    hints.push_back(nameOf(d) + ":" + std::to_string(d.column));
  }
  return hints;
}

using Hints = std::vector<std::string>;

TEST(FileHintWarnings, LfLineEndsOnceAtTheFirstAndAByteOrderMarkAtTheStart) {
  const struct {
    std::string file;
    Hints hints;
  } cases[] = {
      {"SYSID ZIB\r\nNEWS X\r\n", {}},
      {"SYSID ZIB\rNEWS X\r", {}},
      {"SYSID ZIB\nNEWS X\n", {"lf-line-end@1:10"}},
      {"SYSID ZIB\r\n; note\r\nNEWS X\nBULLETIN Y\n", {"lf-line-end@3:7"}},
      {"; a comment ends\nSYSID ZIB\r\n", {"lf-line-end@1:17"}},
      {"SYSID ZIB\n\rNEWS X\nBULLETIN Y\n", {"lf-line-end@1:10"}},
      // After the first Ctrl-Z the door reads nothing.
      {"SYSID ZIB\r\n\x1aNEWS X\n", {}},
      {"\xEF\xBB\xBFSYSID ZIB\r\n", {"byte-order-mark@1:1"}},
      {"\xEF\xBB\xBFSYSID ZIB\n", {"byte-order-mark@1:1", "lf-line-end@1:13"}},
      {"SYSID ZIB\r\n\xEF\xBB\xBFNEWS X\r\n", {}},
      {"\xEF\xBB\r\n", {}},
      {"MSGAREA 1 CAFE \"Caf\xC3\xA9\"\r\n", {"utf8-board-name@1:17"}},
      {"MSGAREA 1 CAFE \"Caf\x82\"\r\nMSGAREA 2 GEN \"G\xC3\xA9neral\"\r\n", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileHints(c.file), c.hints) << c.file;
    EXPECT_EQ(fileHints(c.file, LintWarnings{true, false}), Hints{}) << c.file;
  }
}

// The message says what the door will read, and how to mend the file.
TEST(FileHintWarnings, TheLfMessageCountsTheLinesTheDoorReadsAsOne) {
  const struct {
    std::string file;
    std::string_view seen;
  } cases[] = {
      {"SYSID ZIB\nNEWS X\nBULLETIN Y\n", "it reads the 3 lines from here as one line"},
      {"SYSID ZIB\nNEWS X", "it reads the 2 lines from here as one line"},
      {"SYSID ZIB\r\nNEWS X\n", "it reads the LF as a character of the line"},
      {"SYSID ZIB\n\r\n", "it reads the LF as a character of the line"},
  };
  for (const auto& c : cases) {
    CollectingFormat format;
    lintControlFile(boardFolder(c.file), "zib.ctl", format);
    ASSERT_FALSE(format.diagnostics.empty()) << c.file;
    const Diagnostic& lf = format.diagnostics.front();
    EXPECT_EQ(lf.kind, kLfLineEndKind);
    EXPECT_NE(lf.message.find(c.seen), std::string::npos) << lf.message;
    EXPECT_NE(lf.message.find("unix2dos"), std::string::npos) << lf.message;
  }
}

}  // namespace
}  // namespace zovida::harness
