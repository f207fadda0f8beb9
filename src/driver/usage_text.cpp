#include "driver/usage_text.h"

namespace zovida {

std::optional<std::string> optionText(std::string_view commandLineText) {
  if (commandLineText == "--version") return std::string(kBanner) + "\n";
  if (commandLineText != "--help") return std::nullopt;
  return std::string(kUsageCommand) + "\n\n" + std::string(kUsageDefault) +
         "\n"
         "\n"
         "Exit codes:\n"
         "  1      the control file cannot be opened as one file or read, or the output\n"
         "         cannot be written\n"
         "  2      CONFIG.CTL is missing or cannot be read\n"
         "  128+N  ended by signal N (SIGTERM, SIGHUP and the others that would end it;\n"
         "         Ctrl+C, SIGINT, ends with 0)\n"
         "  0      every other ending, however many problems were found\n"
         "\n"
         "zedoruru-lint gives an exit code that tells whether problems were found.\n";
}

}  // namespace zovida
