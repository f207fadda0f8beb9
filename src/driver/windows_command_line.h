// The command-line text on Windows, where a program gets its command line whole
// (GetCommandLineW): the program's name is skipped by the rule Windows itself uses for it (up
// to the next double quote when it opens with one, else up to the first blank or TAB), then the
// blanks and TABs that separate it from the rest. Nothing else is changed: the rest is never
// split into words, and its trailing blanks and letter case stay as typed.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

std::wstring_view textAfterProgramName(std::wstring_view commandLine);

// The command-line text as the checker takes it: the text after the program name with every
// double quote removed, as cmd users quote a name that holds blanks ("my board.ctl"); no
// Windows file name can hold one.
std::wstring commandLineTextOf(std::wstring_view commandLine);

}  // namespace zovida
