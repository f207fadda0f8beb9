// Test support: shell commands run from a test, with their standard output; whether a
// pseudo-terminal can be had for the tests that run a program on one; the state of a process.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zovida::harness {

// Single-quotes text for the shell.
inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a shell command; returns its standard output, and its exit status through exitCode.
inline std::string commandOutput(const std::string& command, int* exitCode = nullptr) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  const int status = pclose(pipe);
  if (exitCode != nullptr) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// Empty iff a pseudo-terminal can be opened here; otherwise the one message that a test needing
// one fails with at once (a container without /dev/pts), instead of waiting for a screen.
inline std::string pseudoTerminalProblem() {
  static const std::string problem = [] {
    std::string why;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
      why = std::string("posix_openpt: ") + std::strerror(errno);
    } else {
      const char* name =
          ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
      const int terminal = name == nullptr ? -1 : ::open(name, O_RDWR | O_NOCTTY);
      if (terminal < 0) why = std::string("its terminal end: ") + std::strerror(errno);
      if (terminal >= 0) ::close(terminal);
      ::close(master);
    }
    return why.empty() ? why
                       : "no pseudo-terminal can be opened here (" + why +
                             "), and this test runs a program on one";
  }();
  return problem;
}

// The state letter of a process in /proc (R running, S sleeping, T stopped, Z ended); 0 when it
// is gone.
inline char processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  const std::size_t end = text.rfind(')');
  return end != std::string::npos && end + 2 < text.size() ? text[end + 2] : '\0';
}

}  // namespace zovida::harness
