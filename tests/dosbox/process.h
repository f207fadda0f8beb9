// Running a program of the differential (the emulator, the lint) as a child process: found on
// PATH, given the environment changed as asked, its standard input /dev/null and both its
// outputs in one file, stopped if it hangs.
#pragma once

#include <string>
#include <vector>

namespace zovida::differential {

struct Program {
  std::vector<std::string> arguments;  // the program first
  std::vector<std::string> unset;      // prefixes of variables taken out of the environment
  std::vector<std::string> set;        // "NAME=VALUE", after those are taken out
  std::string output;                  // the file that gets standard output and error
};

struct Ran {
  int cannotStart = 0;  // an errno value when the program could not be started
  bool hung = false;    // it ran for minutes and was killed
  int status = 0;       // its exit status, or 128 + the signal that ended it
};

Ran runProgram(const Program& program);

}  // namespace zovida::differential
