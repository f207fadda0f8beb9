// zedoruru-lint's main on a POSIX host.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include "lint/lint_host.h"

namespace zovida {

std::vector<std::string> lintArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool changeFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

LintOutput::LintOutput() : terminal_(::isatty(STDOUT_FILENO) != 0), showsColour_(terminal_) {
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

LintOutput::~LintOutput() = default;

}  // namespace zovida
