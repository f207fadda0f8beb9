// The command line of zedoruru-lint: [OPTIONS] [FILE...]. Options: -C DIR (or -CDIR) changes
// to DIR first, each -C relative to the one before, as make and git do; --format=gcc|json|tty
// (or --format FORMAT); --color=auto|always|never (a bare --color is always); --dosbox-conf=FILE
// (or --dosbox-conf FILE); --long-names; --no-keyword-warning; --no-file-warning; --lsp; --help;
// --version; "--" ends the options. --lsp takes no file and no other option but the two warning
// switches.
// Anything else that begins with "-" is a usage error, and so is a file name that is empty (or
// blanks only).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lint/formats.h"

namespace zovida {

inline constexpr std::string_view kLintUsage =
    "Usage: zedoruru-lint [OPTIONS] [FILE...]\n"
    "Checks each control FILE (default: zib.ctl) against the CONFIG.CTL of the current folder\n"
    "and lists every problem, without asking anything.\n"
    "\n"
    "  -C DIR                 change to DIR first\n"
    "  --format=gcc|json|tty  output format (default: tty on a terminal, gcc otherwise)\n"
    "  --color=WHEN           colour the tty format: auto (the default), always or never\n"
    "  --dosbox-conf=FILE     take drives from the mount lines of FILE's [autoexec]\n"
    "                         (default: $ZOVIDA_DOSBOX_CONF)\n"
    "  --long-names           match the host's long file names, not the DOS names the\n"
    "                         emulator shows (as ZOVIDA_LONG_NAMES=1 does)\n"
    "  --no-keyword-warning   no warning for a first word close to a keyword\n"
    "  --no-file-warning      no warning for LF line ends, a byte-order mark or a board name\n"
    "                         in UTF-8\n"
    "  --lsp                  be a language server for an editor, on standard input\n"
    "                         and output\n"
    "  --help                 show this help\n"
    "  --version              show the version\n"
    "\n"
    "With --color=auto the tty format is in colour on a terminal, unless NO_COLOR is set\n"
    "and not empty, or TERM is dumb.\n"
    "\n"
    "Exit status:\n"
    "  0  nothing found\n"
    "  1  at least one problem or warning found\n"
    "  2  a usage error, CONFIG.CTL missing or unreadable, a control file that cannot be\n"
    "     read (missing, a folder, a wildcard name), output that cannot be written, or\n"
    "     memory that ran out\n"
    "\n";  // then the host's pointer to the manual (lint/lint_host.h)

inline constexpr std::string_view kLintVersion = "zedoruru-lint (ZOVIDA 0.4)\n";

enum class ColourWhen { kAuto, kAlways, kNever };

struct LintOptions {
  std::vector<std::string> folders;  // from -C, in order
  std::optional<FormatKind> format;  // unset: chosen by the output
  ColourWhen colour = ColourWhen::kAuto;
  std::optional<std::string> dosboxConf;  // unset: ZOVIDA_DOSBOX_CONF
  LintWarnings warnings;                  // besides the checker's reports
  bool longNames = false;                 // the long view, whatever ZOVIDA_LONG_NAMES says
  std::vector<std::string> files;         // empty: the default control file
  bool lsp = false;                       // be a language server
  bool help = false;
  bool version = false;
};

struct ParsedLintOptions {
  LintOptions options;
  std::string error;  // what is wrong, when not empty
};

// arguments: the command line without the program name.
ParsedLintOptions parseLintOptions(const std::vector<std::string>& arguments);

}  // namespace zovida
