#include "checks/identity_keywords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "checks/checks_test_support.h"
#include "files/files_test_support.h"
#include "files/file_system_posix.h"

namespace zovida::harness {
namespace {

void checkWelcomeLine(CheckContext& context, const Line& line) {
  checkNamedFileLine(context, line, "Welcome file ");
}
void checkGoodbyeLine(CheckContext& context, const Line& line) {
  checkNamedFileLine(context, line, "Goodbye file ");
}
void checkNewsLine(CheckContext& context, const Line& line) {
  checkNamedFileLine(context, line, "News file ");
}
void checkBulletinLine(CheckContext& context, const Line& line) {
  checkNamedFileLine(context, line, "Bulletin file ");
}

// The path-not-found report of line for value (as the normalized line has it, upper-cased),
// placed where value last stands in the raw line.
KeptReport notFound(const std::string& line, const std::string& label, const std::string& value) {
  const std::int64_t column = static_cast<std::int64_t>(upperCase(line).rfind(value)) + 1;
  return KeptReport{ReportKind::kPathNotFound, 1, column, label, value, {}, 0};
}

// What check hands over for line, a whole run's only line, in folder.
std::vector<KeptReport> reportsOf(Check check, const std::string& line,
                                  const FileSystem* folder = nullptr) {
  CheckBench bench({"General"}, folder);
  bench.check(check, line);
  return bench.reporter.reports;
}

TEST(SysId, ValueOfAtMostEightCharacters) {
  const struct {
    std::string line;
    std::int64_t caretColumn;  // 0: the line passes
    std::string value;
  } cases[] = {
      {"SYSID ABCDEFGH", 0, ""},
      {"SYSID ABCDEFGHI", 15, "ABCDEFGHI"},
      {"  sysid   abcdefghijk   ", 19, "ABCDEFGHIJK"},
      {"SYSID AB CD EF GH", 15, "AB CD EF GH"},
      {"SYSID", 0, ""},
      // Without a blank the value is the whole line, keyword included.
      {"SYSIDABCD", 9, "SYSIDABCD"},
      {"SYSIDENT X", 0, ""},
      {"SYSID\tABCDEFGHI", 15, "ABCDEFGHI"},
  };
  for (const auto& c : cases) {
    std::vector<KeptReport> expected;
    if (c.caretColumn > 0) {
      expected.push_back({ReportKind::kSysIdTooLong, 1, c.caretColumn, "", c.value, {}, 0});
    }
    EXPECT_EQ(reportsOf(checkSysIdLine, c.line), expected) << c.line;
  }
}

TEST(TempDir, MustNameAnExistingEntry) {
  MemoryFileSystem folder;
  folder.addFolder("TEMP");
  folder.addFile("SCRATCH.TXT", "");
  const KeptReport noValue{ReportKind::kTempDirWithoutValue, 1, 1, "", "", {}, 0};
  const struct {
    std::string line;
    std::vector<KeptReport> expected;
  } cases[] = {
      {"TEMPDIR", {noValue}},
      {"TEMPDIR=C:\\TEMP", {noValue}},
      {"TEMPDIR C:\\NOPE", {notFound("TEMPDIR C:\\NOPE", "Temporary directory ", "C:\\NOPE")}},
      {"tempdir   nope", {notFound("tempdir   nope", "Temporary directory ", "NOPE")}},
      {"TEMPDIR temp", {}},
      {"TEMPDIR scratch.txt", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportsOf(checkTempDirLine, c.line, &folder), c.expected) << c.line;
  }
}

TEST(NamedFiles, MustNameAnExistingFileOrFolder) {
  MemoryFileSystem folder;
  folder.addFolder("TEXT");
  folder.addFile("welcome.txt", "");
  const struct {
    std::string line;
    Check check;
    std::vector<KeptReport> expected;
  } cases[] = {
      {"WELCOMEFILE nope.txt",
       checkWelcomeLine,
       {notFound("WELCOMEFILE nope.txt", "Welcome file ", "NOPE.TXT")}},
      {"GOODBYE nope.txt",
       checkGoodbyeLine,
       {notFound("GOODBYE nope.txt", "Goodbye file ", "NOPE.TXT")}},
      {"NEWS nope.txt", checkNewsLine, {notFound("NEWS nope.txt", "News file ", "NOPE.TXT")}},
      {"BULLETIN nope.txt",
       checkBulletinLine,
       {notFound("BULLETIN nope.txt", "Bulletin file ", "NOPE.TXT")}},
      // The keyword table hands a NEWSLETTER line to the NEWS check.
      {"NEWSLETTER x", checkNewsLine, {notFound("NEWSLETTER x", "News file ", "X")}},
      {"  Goodbye  Bye Now",
       checkGoodbyeLine,
       {notFound("  Goodbye  Bye Now", "Goodbye file ", "BYE NOW")}},
      {"WELCOMEFILE text", checkWelcomeLine, {}},
      {"GOODBYE text", checkGoodbyeLine, {}},
      {"NEWS text", checkNewsLine, {}},
      {"BULLETIN text", checkBulletinLine, {}},
      {"welcomefile Welcome.Txt", checkWelcomeLine, {}},
      {"NEWS", checkNewsLine, {}},
      {"BULLETIN   ", checkBulletinLine, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportsOf(c.check, c.line, &folder), c.expected) << c.line;
  }
}

TEST(NewFiles, FirstWordMustNameAnOrdinaryFile) {
  MemoryFileSystem folder;
  folder.addFile("NEW.LST", "");
  folder.addFolder("FILES");
  const struct {
    std::string line;
    std::vector<KeptReport> expected;
  } cases[] = {
      {"NEWFILES new.lst 30 X", {}},
      {"NEWFILES new.lst", {}},
      {"NEWFILES old.lst 30 X", {notFound("NEWFILES old.lst 30 X", "File ", "OLD.LST")}},
      {"NEWFILES files 30", {notFound("NEWFILES files 30", "File ", "FILES")}},
      {"NEWFILES", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportsOf(checkNewFilesLine, c.line, &folder), c.expected) << c.line;
  }
}

// A board's folder on drive C, on disk: the checks with DOS names, drives and backslashes.
TEST(DosPaths, TempDirAndFiles) {
  TemporaryFolder drive;
  for (const char* name : {"BBS/Empty", "BBS/Temp", "BBS/Text", "BBS/New.Lst"}) {
    drive.makeFolder(name);
  }
  drive.write("BBS/Temp/work.tmp", "");
  drive.write("BBS/Text/welcome.txt", "");
  drive.write("BBS/newfiles.lst", "");
  const PosixFileSystem folder({{'C', drive.path().string()}}, drive.at("BBS").string());
  const struct {
    std::string line;
    Check check;
    std::vector<KeptReport> expected;
  } cases[] = {
      {"TEMPDIR C:\\BBS\\TEMP", checkTempDirLine, {}},
      {"TEMPDIR \\bbs\\temp\\", checkTempDirLine, {}},
      {"TEMPDIR C:\\NOPE",
       checkTempDirLine,
       {notFound("TEMPDIR C:\\NOPE", "Temporary directory ", "C:\\NOPE")}},
      // "." and ".." do not count as entries of an empty folder.
      {"TEMPDIR C:\\BBS\\EMPTY\\",
       checkTempDirLine,
       {notFound("TEMPDIR C:\\BBS\\EMPTY\\", "Temporary directory ", "C:\\BBS\\EMPTY\\")}},
      {"TEMPDIR D:\\TEMP",
       checkTempDirLine,
       {notFound("TEMPDIR D:\\TEMP", "Temporary directory ", "D:\\TEMP")}},
      {"welcomefile c:\\bbs\\text\\welcome.txt", checkWelcomeLine, {}},
      {"GOODBYE C:\\BBS\\TEXT", checkGoodbyeLine, {}},
      {"NEWS C:\\BBS\\TEXT\\*.TXT", checkNewsLine, {}},
      {"BULLETIN TEXT\\BLT?.TXT",
       checkBulletinLine,
       {notFound("BULLETIN TEXT\\BLT?.TXT", "Bulletin file ", "TEXT\\BLT?.TXT")}},
      {"NEWFILES C:\\BBS\\NEWFILES.LST 30 X", checkNewFilesLine, {}},
      {"NEWFILES C:\\BBS\\NEW.LST 30 X",
       checkNewFilesLine,
       {notFound("NEWFILES C:\\BBS\\NEW.LST 30 X", "File ", "C:\\BBS\\NEW.LST")}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportsOf(c.check, c.line, &folder), c.expected) << c.line;
  }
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
    EXPECT_EQ(reportsOf(c.check, c.line), std::vector<KeptReport>{c.report}) << c.line;
  }
}

}  // namespace
}  // namespace zovida::harness
