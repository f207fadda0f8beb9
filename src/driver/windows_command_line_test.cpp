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

TEST(WindowsCommandLine, TheCheckersTextHasNoDoubleQuotes) {
  struct Case {
    std::wstring_view commandLine;
    std::wstring_view text;
  };
  for (const Case& c : {
           Case{L"zedoruru \"zib.ctl\"", L"zib.ctl"},
           Case{L"zedoruru \"my board.ctl\"", L"my board.ctl"},
           Case{L"zedoruru \"my board.ctl\" ", L"my board.ctl "},  // cmd's blank before ">"
           Case{L"zedoruru C:\\\"a b\"\\zib.ctl", L"C:\\a b\\zib.ctl"},
           Case{L"zedoruru \"unclosed.ctl", L"unclosed.ctl"},
           Case{L"zedoruru \"\"", L""},  // nothing named: the usage text
           Case{L"\"C:\\a b\\zedoruru.exe\" \"x.ctl\"", L"x.ctl"},
           Case{L"zedoruru plain.ctl", L"plain.ctl"},
       }) {
    EXPECT_EQ(commandLineTextOf(c.commandLine), c.text) << std::wstring(c.commandLine).size();
  }
}

}  // namespace
}  // namespace zovida
