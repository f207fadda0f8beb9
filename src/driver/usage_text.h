// The checker's own command-line texts: the banner and the usage text that a run shows on its
// screen, and the plain texts of --help and --version. Only the exact command-line texts
// "--help" and "--version" are options, because GNU users try them first; every other text is a
// control-file name, and a "?" still shows the usage text on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zovida {

inline constexpr std::string_view kBanner = "ZOVIDA 0.4";
inline constexpr std::string_view kUsageCommand = "Command: ZEDORURU <zibfile.ctl>";
inline constexpr std::string_view kUsageDefault =
    "The default is ZIB.CTL if not given on the command line.";

// The text for standard output when commandLineText (leading blanks removed) is "--help" or
// "--version"; nothing otherwise.
std::optional<std::string> optionText(std::string_view commandLineText);

}  // namespace zovida
