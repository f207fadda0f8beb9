#include "driver/usage_text.h"

#include "driver/help_host_text.h"

namespace zovida {

std::optional<std::string> optionText(std::string_view commandLineText) {
  if (commandLineText == "--version") return std::string(kBanner) + "\n";
  if (commandLineText != "--help") return std::nullopt;
  return std::string(kUsageCommand) + "\n\n" + std::string(kUsageDefault) + "\n\n" +
         std::string(kExitCodes) +
         "\n"
         "zedoruru-lint gives an exit code that tells whether problems were found.\n" +
         std::string(kManualPointer);
}

}  // namespace zovida
