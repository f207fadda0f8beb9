// zedoruru-lint's main on a POSIX host.
#include <unistd.h>

#include <csignal>

#include "base/ending_signals.h"
#include "base/locale_charset.h"
#include "lint/lint_host.h"

namespace zovida {

std::vector<std::string> lintArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

const std::string_view kLintManualPointer = "See zedoruru-lint(1) and zedoruru(1).\n";

void prepareSignals() {
  EndingSignals::unblockEndingSignals();
  std::signal(SIGXFSZ, SIG_IGN);
}

bool changeFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

LintOutput::LintOutput()
    : terminal_(::isatty(STDOUT_FILENO) != 0), showsColour_(terminal_), utf8_(localeIsUtf8()) {}

LintOutput::~LintOutput() = default;

}  // namespace zovida
