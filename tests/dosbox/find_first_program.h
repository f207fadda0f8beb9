// A DOS program that asks the emulator's DOS itself about names: the emulator's IF EXIST ends a
// name at its first blank, in double quotes too, while DOS keeps the blanks of a name a program
// gives it (and drops them before its search), as the door's own look-ups do.
#pragma once

#include <cstddef>
#include <string>

namespace zovida::differential {

// Where the program reads its names: one a line, CR LF, at most 48 KiB.
inline constexpr const char* kFindFirstNames = "NAMES.TXT";
inline constexpr std::size_t kFindFirstMostBytes = 0xC000;

// The bytes of a .COM program that reads D:\NAMES.TXT and, for each line, calls DOS's find
// first (function 4Eh, files and folders, as IF EXIST finds them) on it and prints "Y" when it
// finds one, "N" when not, one answer a line.
std::string findFirstProgram();

}  // namespace zovida::differential
