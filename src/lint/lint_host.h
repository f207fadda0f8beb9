// The host system's part of zedoruru-lint's main, one file per system (lint_main_posix.cpp,
// lint_main_win32.cpp): the arguments, changing folder, and standard output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zovida {

// The arguments after the program's name, as the host's text (lint/given_names.h).
std::vector<std::string> lintArguments(int argc, char** argv);

// The last line of --help: where the manual is.
extern const std::string_view kLintManualPointer;

// Sets the signals as the lint relies on them: those whose default ends it are unblocked, and
// passing the file size limit (SIGXFSZ) fails the write, an output failure, instead of killing.
void prepareSignals();

// Makes folder the current folder. Returns false, with errno set, when it cannot.
bool changeFolder(const std::string& folder);

// Standard output for the run, from construction to destruction: whether it is a terminal,
// whether that terminal shows colour escape codes as colour, and whether the locale's character
// set is UTF-8 (the character type is taken from the environment; numbers never follow it). A
// Windows console is put into UTF-8 and virtual-terminal mode meanwhile; its modes are restored
// after.
class LintOutput {
 public:
  LintOutput();
  ~LintOutput();
  LintOutput(const LintOutput&) = delete;
  LintOutput& operator=(const LintOutput&) = delete;

  bool terminal() const { return terminal_; }
  bool showsColour() const { return showsColour_; }
  bool utf8() const { return utf8_; }

 private:
  bool terminal_ = false;
  bool showsColour_ = false;
  bool utf8_ = true;
};

}  // namespace zovida
