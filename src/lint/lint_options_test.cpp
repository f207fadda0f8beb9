#include "lint/lint_options.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(LintOptions, Accepted) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> folders;
    std::optional<FormatKind> format;
    std::vector<std::string> files;
  } cases[] = {
      {{}, {}, std::nullopt, {}},
      {{"a.ctl", "b.ctl"}, {}, std::nullopt, {"a.ctl", "b.ctl"}},
      {{"-C", "bbs", "-Csub", "x.ctl"}, {"bbs", "sub"}, std::nullopt, {"x.ctl"}},
      {{"--format=json"}, {}, FormatKind::kJson, {}},
      {{"--format", "tty", "--format=gcc"}, {}, FormatKind::kGcc, {}},
      {{"--", "-C", "--format=xml"}, {}, std::nullopt, {"-C", "--format=xml"}},
      {{"-"}, {}, std::nullopt, {"-"}},
  };
  for (const auto& c : cases) {
    const ParsedLintOptions parsed = parseLintOptions(c.arguments);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.folders, c.folders);
    EXPECT_EQ(parsed.options.format, c.format);
    EXPECT_EQ(parsed.options.files, c.files);
  }
  EXPECT_TRUE(parseLintOptions({"x", "--help"}).options.help);
  const struct {
    std::vector<std::string> arguments;
    ColourWhen colour;
  } colours[] = {
      {{}, ColourWhen::kAuto},
      {{"--color=never"}, ColourWhen::kNever},
      {{"--color=always"}, ColourWhen::kAlways},
      {{"--color=never", "--color=auto"}, ColourWhen::kAuto},
      {{"--color"}, ColourWhen::kAlways},
  };
  for (const auto& c : colours) {
    const ParsedLintOptions parsed = parseLintOptions(c.arguments);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.colour, c.colour);
  }
  EXPECT_EQ(parseLintOptions({}).options.dosboxConf, std::nullopt);
  EXPECT_EQ(parseLintOptions({"--dosbox-conf", "a b.conf"}).options.dosboxConf, "a b.conf");
  EXPECT_EQ(parseLintOptions({"--dosbox-conf=x", "--dosbox-conf="}).options.dosboxConf, "");
  EXPECT_TRUE(parseLintOptions({}).options.warnings.keywords);
  EXPECT_TRUE(parseLintOptions({}).options.warnings.fileHints);
  EXPECT_FALSE(parseLintOptions({"a.ctl", "--no-keyword-warning"}).options.warnings.keywords);
  EXPECT_TRUE(parseLintOptions({"--no-keyword-warning"}).options.warnings.fileHints);
  EXPECT_FALSE(parseLintOptions({"--no-file-warning", "a.ctl"}).options.warnings.fileHints);
  EXPECT_TRUE(parseLintOptions({"--no-file-warning"}).options.warnings.keywords);
  EXPECT_FALSE(parseLintOptions({"a.ctl"}).options.longNames);
  EXPECT_TRUE(parseLintOptions({"--long-names", "a.ctl"}).options.longNames);
  EXPECT_TRUE(parseLintOptions({"--version"}).options.version);
  EXPECT_FALSE(parseLintOptions({}).options.lsp);
  const ParsedLintOptions server =
      parseLintOptions({"--lsp", "--no-keyword-warning", "--no-file-warning"});
  EXPECT_EQ(server.error, "");
  EXPECT_TRUE(server.options.lsp);
  EXPECT_FALSE(server.options.warnings.keywords);
  EXPECT_FALSE(server.options.warnings.fileHints);
}

TEST(LintOptions, WrongOptionsSayWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"a.ctl", "--formats=gcc"}, "unknown option '--formats=gcc'"},
      {{"-C"}, "option '-C' needs a folder"},
      {{"--format"}, "option '--format' needs a format: gcc, json or tty"},
      {{"--format=xml"}, "unknown format 'xml': use gcc, json or tty"},
      {{"--format="}, "unknown format '': use gcc, json or tty"},
      {{"--color=yes"}, "unknown colour setting 'yes': use auto, always or never"},
      {{"--color="}, "unknown colour setting '': use auto, always or never"},
      {{"--colour"}, "unknown option '--colour'"},
      {{"--dosbox-conf"}, "option '--dosbox-conf' needs a file"},
      {{""}, "a file name is empty"},
      {{"a.ctl", "  "}, "a file name is empty"},
      {{"--", ""}, "a file name is empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(parseLintOptions(c.arguments).error, c.error);
  const std::string notWithLsp =
      "option '--lsp' takes no file and no option but --no-keyword-warning and --no-file-warning";
  const std::vector<std::string> lspCases[] = {
      {"--lsp", "zib.ctl"},       {"-C", "bbs", "--lsp"},       {"--lsp", "--format=json"},
      {"--color=never", "--lsp"}, {"--lsp", "--dosbox-conf=x"}, {"--lsp", "--long-names"},
  };
  for (const auto& arguments : lspCases) EXPECT_EQ(parseLintOptions(arguments).error, notWithLsp);
}

}  // namespace
}  // namespace zovida
