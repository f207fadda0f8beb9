#include "lint/lint_options.h"

#include "base/text.h"

namespace zovida {
namespace {

constexpr std::string_view kFormatOption = "--format";
constexpr std::string_view kColourOption = "--color";
constexpr std::string_view kDosboxConfOption = "--dosbox-conf";

std::optional<FormatKind> formatNamed(std::string_view name) {
  if (name == "gcc") return FormatKind::kGcc;
  if (name == "json") return FormatKind::kJson;
  if (name == "tty") return FormatKind::kTty;
  return std::nullopt;
}

std::optional<ColourWhen> colourWhenNamed(std::string_view name) {
  if (name == "auto") return ColourWhen::kAuto;
  if (name == "always") return ColourWhen::kAlways;
  if (name == "never") return ColourWhen::kNever;
  return std::nullopt;
}

}  // namespace

ParsedLintOptions parseLintOptions(const std::vector<std::string>& arguments) {
  ParsedLintOptions parsed;
  LintOptions& options = parsed.options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasNext = i + 1 < arguments.size();
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      // Leading blanks fall away from a name, as they do on the checker's command line; an
      // empty name must not quietly become the default.
      if (trimLeadingBlanks(argument).empty()) {
        parsed.error = "a file name is empty";
        return parsed;
      }
      options.files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--lsp") {
      options.lsp = true;
    } else if (argument == "--no-keyword-warning") {
      options.warnings.keywords = false;
    } else if (argument == "--no-file-warning") {
      options.warnings.fileHints = false;
    } else if (argument == "--long-names") {
      options.longNames = true;
    } else if (argument.starts_with("-C")) {
      if (argument.size() > 2) {
        options.folders.push_back(argument.substr(2));
      } else if (hasNext) {
        options.folders.push_back(arguments[++i]);
      } else {
        parsed.error = "option '-C' needs a folder";
        return parsed;
      }
    } else if (argument == kFormatOption || argument.starts_with("--format=")) {
      std::string name;
      if (argument.size() > kFormatOption.size()) {
        name = argument.substr(kFormatOption.size() + 1);
      } else if (hasNext) {
        name = arguments[++i];
      } else {
        parsed.error = "option '--format' needs a format: gcc, json or tty";
        return parsed;
      }
      options.format = formatNamed(name);
      if (!options.format) {
        parsed.error = "unknown format '" + name + "': use gcc, json or tty";
        return parsed;
      }
    } else if (argument == kColourOption || argument.starts_with("--color=")) {
      const std::string name = argument.size() > kColourOption.size()
                                   ? argument.substr(kColourOption.size() + 1)
                                   : "always";
      const std::optional<ColourWhen> when = colourWhenNamed(name);
      if (!when) {
        parsed.error = "unknown colour setting '" + name + "': use auto, always or never";
        return parsed;
      }
      options.colour = *when;
    } else if (argument == kDosboxConfOption || argument.starts_with("--dosbox-conf=")) {
      if (argument.size() > kDosboxConfOption.size()) {
        options.dosboxConf = argument.substr(kDosboxConfOption.size() + 1);
      } else if (hasNext) {
        options.dosboxConf = arguments[++i];
      } else {
        parsed.error = "option '--dosbox-conf' needs a file";
        return parsed;
      }
    } else {
      parsed.error = "unknown option '" + argument + "'";
      return parsed;
    }
  }
  if (options.lsp &&
      (!options.files.empty() || !options.folders.empty() || options.format ||
       options.colour != ColourWhen::kAuto || options.dosboxConf || options.longNames)) {
    parsed.error =
        "option '--lsp' takes no file and no option but --no-keyword-warning and --no-file-warning";
  }
  return parsed;
}

}  // namespace zovida
