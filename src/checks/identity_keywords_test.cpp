#include "checks/identity_keywords.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "checks/check_test_support.h"
#include "checks/checks_test_support.h"
#include "files/posix_file_system.h"

namespace zovida::harness {
namespace {

constexpr char kSysIdMessage[] =
    "SYSID string is too long. Maximum length is EIGHT (8) characters!";
constexpr char kNoTempDir[] =
    "Temporary directory is not found! This must point to a valid directory.";

// Runs the one-line zib.ctl in folder (answering Continue to one report) and checks the
// prompt screen against body, or, for an empty body, that the line passes. Continue leaves
// column 80 as it was: column80 is what the report left there on row 8, if anything.
void expectOneLine(const FileSystem& folder, const std::vector<std::string>& body,
                   char column80 = ' ') {
  const auto outcome = runChecker(folder, "", "", "c");
  if (body.empty()) {
    ASSERT_EQ(outcome.snapshots.size(), 1u);
  } else {
    ASSERT_EQ(outcome.snapshots.size(), 2u);
    EXPECT_EQ(outcome.snapshots[0], promptScreen(1, body));
  }
  EXPECT_EQ(outcome.finalScreen(), endScreen(1, {summaryLine(body.empty() ? 0 : 1), "", "",
                                                 std::string(79, ' ') + column80}));
}

// The same with line as the zib.ctl of folder.
void expectOneLine(MemoryFileSystem folder, const std::string& line,
                   const std::vector<std::string>& body, char column80 = ' ') {
  SCOPED_TRACE(line);
  folder.addFile("zib.ctl", line + "\r\n");
  expectOneLine(folder, body, column80);
}

std::vector<std::string> notFoundBody(const std::string& echo, const std::string& label,
                                      const std::string& value) {
  return {echo, "", label + "\"" + value + "\" is not found!"};
}

TEST(SysId, ValueOfAtMostEightCharacters) {
  const struct {
    std::string line;
    int caretColumn;  // 0: the line passes
  } cases[] = {
      {"SYSID ABCDEFGH", 0},
      {"SYSID ABCDEFGHI", 15},
      {"  sysid   abcdefghijk   ", 19},
      {"SYSID AB CD EF GH", 15},
      {"SYSID", 0},
      {"SYSIDABCD", 9},
      {"SYSIDENT X", 0},
      {"SYSID\tABCDEFGHI", 15},
  };
  for (const auto& c : cases) {
    std::vector<std::string> body;
    if (c.caretColumn > 0) {
      std::string echo = c.line;
      std::replace(echo.begin(), echo.end(), '\t', ' ');
      body = {echo, std::string(static_cast<std::size_t>(c.caretColumn - 1), ' ') + "^",
              kSysIdMessage};
    }
    expectOneLine(boardFolder(""), c.line, body);
  }
}

TEST(TempDir, MustNameAnExistingEntry) {
  MemoryFileSystem folder = boardFolder("");
  folder.addFolder("TEMP");
  folder.addFile("SCRATCH.TXT", "");
  const struct {
    std::string line;
    std::vector<std::string> body;
  } cases[] = {
      {"TEMPDIR", {"TEMPDIR", "", kNoTempDir}},
      {"TEMPDIR=C:\\TEMP", {"TEMPDIR=C:\\TEMP", "", kNoTempDir}},
      {"TEMPDIR C:\\NOPE", notFoundBody("TEMPDIR C:\\NOPE", "Temporary directory ", "C:\\NOPE")},
      {"tempdir   nope", notFoundBody("tempdir   nope", "Temporary directory ", "NOPE")},
      {"TEMPDIR temp", {}},
      {"TEMPDIR scratch.txt", {}},
  };
  for (const auto& c : cases) expectOneLine(folder, c.line, c.body);
}

TEST(NamedFiles, MustNameAnExistingFileOrFolder) {
  MemoryFileSystem folder = boardFolder("");
  folder.addFolder("TEXT");
  folder.addFile("welcome.txt", "");
  const struct {
    std::string line;
    std::vector<std::string> body;
  } cases[] = {
      {"WELCOMEFILE nope.txt", notFoundBody("WELCOMEFILE nope.txt", "Welcome file ", "NOPE.TXT")},
      {"GOODBYE nope.txt", notFoundBody("GOODBYE nope.txt", "Goodbye file ", "NOPE.TXT")},
      {"NEWS nope.txt", notFoundBody("NEWS nope.txt", "News file ", "NOPE.TXT")},
      {"BULLETIN nope.txt", notFoundBody("BULLETIN nope.txt", "Bulletin file ", "NOPE.TXT")},
      {"NEWSLETTER x", notFoundBody("NEWSLETTER x", "News file ", "X")},
      {"  Goodbye  Bye Now", notFoundBody("  Goodbye  Bye Now", "Goodbye file ", "BYE NOW")},
      {"WELCOMEFILE text", {}},
      {"GOODBYE text", {}},
      {"NEWS text", {}},
      {"BULLETIN text", {}},
      {"welcomefile Welcome.Txt", {}},
      {"NEWS", {}},
      {"BULLETIN   ", {}},
  };
  for (const auto& c : cases) expectOneLine(folder, c.line, c.body);
}

TEST(NewFiles, FirstWordMustNameAnOrdinaryFile) {
  MemoryFileSystem folder = boardFolder("");
  folder.addFile("NEW.LST", "");
  folder.addFolder("FILES");
  const struct {
    std::string line;
    std::vector<std::string> body;
  } cases[] = {
      {"NEWFILES new.lst 30 X", {}},
      {"NEWFILES new.lst", {}},
      {"NEWFILES old.lst 30 X", notFoundBody("NEWFILES old.lst 30 X", "File ", "OLD.LST")},
      {"NEWFILES files 30", notFoundBody("NEWFILES files 30", "File ", "FILES")},
      {"NEWFILES", {}},
  };
  for (const auto& c : cases) expectOneLine(folder, c.line, c.body);
}

// Each of the five items of the message moves to the next row by itself when it does not fit.
TEST(NotFoundMessage, LongValueWraps) {
  const std::string label = "Bulletin file \"";
  const struct {
    std::size_t valueLength;
    std::vector<std::string> rows;  // with V for the value
    char column80;                  // left on the first row of the message after Continue
  } cases[] = {
      // Ends in column 80: the cursor is on the next row before the line end.
      {50, {label + "V\" is not found!", ""}, '!'}, {51, {label + "V\"", " is not found!"}, ' '},
      {64, {label + "V\"", " is not found!"}, '"'}, {65, {label + "V", "\" is not found!"}, 'B'},
      {66, {label, "V\"", " is not found!"}, ' '},
  };
  for (const auto& c : cases) {
    const std::string value(c.valueLength, 'B');
    const std::string line = "BULLETIN " + value;
    std::vector<std::string> body = {line, ""};
    for (std::string row : c.rows) {
      if (const auto at = row.find('V'); at != std::string::npos) row.replace(at, 1, value);
      body.push_back(row);
    }
    expectOneLine(boardFolder(""), line, body, c.column80);
  }
}

// A board's folder on drive C, on disk: the checks with DOS names, drives and backslashes.
class DosPaths : public ::testing::Test {
 protected:
  DosPaths() {
    char pattern[] = "/tmp/zovida-paths-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    drive_ = pattern;
    for (const char* name : {"BBS/Empty", "BBS/Temp", "BBS/Text", "BBS/New.Lst"}) {
      std::filesystem::create_directories(drive_ / name);
    }
    write("BBS/CONFIG.CTL", configCtlWithBoards({"General"}));
    write("BBS/Temp/work.tmp", "");
    write("BBS/Text/welcome.txt", "");
    write("BBS/newfiles.lst", "");
  }
  ~DosPaths() override { std::filesystem::remove_all(drive_); }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(drive_ / name, std::ios::binary) << bytes;
  }

  void expectLine(const std::string& line, const std::vector<std::string>& body) {
    SCOPED_TRACE(line);
    write("BBS/zib.ctl", line + "\r\n");
    expectOneLine(PosixFileSystem({{'C', drive_.string()}}, (drive_ / "BBS").string()), body);
  }

  std::filesystem::path drive_;
};

TEST_F(DosPaths, TempDirAndFiles) {
  const struct {
    std::string line;
    std::vector<std::string> body;
  } cases[] = {
      {"TEMPDIR C:\\BBS\\TEMP", {}},
      {"TEMPDIR \\bbs\\temp\\", {}},
      {"TEMPDIR C:\\NOPE", notFoundBody("TEMPDIR C:\\NOPE", "Temporary directory ", "C:\\NOPE")},
      // "." and ".." do not count as entries of an empty folder.
      {"TEMPDIR C:\\BBS\\EMPTY\\",
       notFoundBody("TEMPDIR C:\\BBS\\EMPTY\\", "Temporary directory ", "C:\\BBS\\EMPTY\\")},
      {"TEMPDIR D:\\TEMP", notFoundBody("TEMPDIR D:\\TEMP", "Temporary directory ", "D:\\TEMP")},
      {"welcomefile c:\\bbs\\text\\welcome.txt", {}},
      {"GOODBYE C:\\BBS\\TEXT", {}},
      {"NEWS C:\\BBS\\TEXT\\*.TXT", {}},
      {"BULLETIN TEXT\\BLT?.TXT",
       notFoundBody("BULLETIN TEXT\\BLT?.TXT", "Bulletin file ", "TEXT\\BLT?.TXT")},
      {"NEWFILES C:\\BBS\\NEWFILES.LST 30 X", {}},
      {"NEWFILES C:\\BBS\\NEW.LST 30 X",
       notFoundBody("NEWFILES C:\\BBS\\NEW.LST 30 X", "File ", "C:\\BBS\\NEW.LST")},
  };
  for (const auto& c : cases) expectLine(c.line, c.body);
}

void checkNewsLine(CheckContext& context, const Line& line) {
  checkNamedFileLine(context, line, "News file ");
}

TEST(ReportFields, ColumnOfTheFieldConcerned) {
  const struct {
    std::string line;
    Check check;
    KeptReport report;
  } cases[] = {
      {"  sysid   abcdefghijk   ",
       checkSysIdLine,
       {ReportKind::kSysIdTooLong, 1, 19, "", "ABCDEFGHIJK", {}, 0}},
      {"SYSIDABCD", checkSysIdLine, {ReportKind::kSysIdTooLong, 1, 9, "", "SYSIDABCD", {}, 0}},
      {"   TEMPDIR", checkTempDirLine, {ReportKind::kTempDirWithoutValue, 1, 4, "", "", {}, 0}},
      {" tempdir  \tnope",
       checkTempDirLine,
       {ReportKind::kPathNotFound, 1, 12, "Temporary directory ", "NOPE", {}, 0}},
      {"NEWS  a b", checkNewsLine, {ReportKind::kPathNotFound, 1, 7, "News file ", "A B", {}, 0}},
      {"\tNEWFILES x.lst 30",
       checkNewFilesLine,
       {ReportKind::kPathNotFound, 1, 11, "File ", "X.LST", {}, 0}},
  };
  for (const auto& c : cases) {
    CheckBench bench;
    bench.check(c.check, c.line);
    EXPECT_EQ(bench.reporter.reports, std::vector<KeptReport>{c.report}) << c.line;
  }
}

}  // namespace
}  // namespace zovida::harness
