#include "driver/windows_command_line.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(WindowsCommandLine, TheTextAfterTheProgramNameAndItsBlanks) {
  struct Case {
    std::wstring_view commandLine;
    std::wstring_view text;
  };
  for (const Case& c : {
           Case{L"zedoruru", L""},
           Case{L"zedoruru   ", L""},
           Case{L"zedoruru other.ctl", L"other.ctl"},
           Case{L"zedoruru   other.ctl", L"other.ctl"},
           Case{L"zedoruru\t other.ctl", L"other.ctl"},
           Case{L"zedoruru my file.ctl  ", L"my file.ctl  "},  // one name, blanks kept
           Case{L"zedoruru \"my file.ctl\"", L"\"my file.ctl\""},  // quotes are the name's
           Case{L"\"C:\\Program Files\\zovida\\zedoruru.exe\" C:\\BBS\\ZIB.CTL",
                L"C:\\BBS\\ZIB.CTL"},
           Case{L"\"C:\\a b\\zedoruru.exe\"x.ctl", L"x.ctl"},
           Case{L"\"unclosed quote", L""},
           Case{L"", L""},
       }) {
    EXPECT_EQ(textAfterProgramName(c.commandLine), c.text) << std::wstring(c.commandLine).size();
  }
}

}  // namespace
}  // namespace zovida
