// The real zedoruru-lint.exe on the fixture folder, output to a pipe: the same bytes in every
// format as on POSIX hosts (tests/fixtures/lint/expected.*), and the same exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/files_test_support.h"
#include "files/host_path.h"
#include "lint/lint_test_support.h"

namespace zovida::harness {
namespace {

ProgramOutcome lint(const std::filesystem::path& folder, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZOVIDA_LINT_BINARY);
  return runProgram(folder, ProgramRun{std::move(arguments), "", false, {}});
}

TEST(WindowsLint, EveryFormatIsTheSameAsOnPosixHosts) {
  for (const std::string format : {"gcc", "json", "tty"}) {
    const ProgramOutcome outcome =
        lint(kLintFixtureFolder, {"--format=" + format, "zib.ctl", "surplus.ctl"});
    EXPECT_EQ(outcome.exitCode, 1) << format;
    EXPECT_EQ(outcome.output, readFile(kLintFixtureFolder + "/expected." + format)) << format;
  }
}

// --help points to the manual pages as the zip holds them.
TEST(WindowsLint, HelpPointsToTheManualBesideThePrograms) {
  const ProgramOutcome help = lint(kLintFixtureFolder, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.ends_with(
      "memory that ran out\n\nSee zedoruru-lint.txt and zedoruru.txt beside the programs.\n"))
      << help.output;
}

TEST(WindowsLint, ExitStatuses) {
  TemporaryFolder folder;
  EXPECT_EQ(lint(folder.path(), {}).exitCode, 2);  // no CONFIG.CTL
  folder.write("CONFIG.CTL", readFile(kLintFixtureFolder + "/CONFIG.CTL"));
  folder.write("zib.ctl", "");
  const ProgramOutcome clean = lint(folder.path(), {});
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.output, "");
  EXPECT_EQ(lint(folder.path(), {"missing.ctl"}).exitCode, 2);
  EXPECT_EQ(lint(folder.path(), {"--no-such-option"}).exitCode, 2);
}

// Folder and file names outside ASCII, those code page 437 has and those it lacks, come out in
// the JSON as they were given and as they are stored, in UTF-8, byte for byte. DOS names hold
// no such byte, so only a host whose DOS sees long names finds such a file by its name.
TEST(WindowsLint, NamesOutsideAsciiKeepEveryCharacter) {
  TemporaryFolder folder;
  const std::string config = readFile(kLintFixtureFolder + "/CONFIG.CTL");
  folder.write("CONFIG.CTL", config);
  for (const wchar_t* board : {L"BÜRO", L"Łódź"}) {
    const std::filesystem::path place = folder.path() / board;
    std::filesystem::create_directory(place);
    std::ofstream(place / L"CONFIG.CTL", std::ios::binary) << config;
    std::ofstream(place / L"ÄRGER.CTL", std::ios::binary) << "SYSID TOOLONGID\r\n";
    std::ofstream(place / L"zib.ctl", std::ios::binary) << "SYSID TOOLONGID\r\n";
  }
  const std::string longNames = "ZOVIDA_LONG_NAMES=1";
  const struct {
    std::string environment;
    std::vector<std::string> arguments;
    std::string named;  // the JSON's file and given_name fields
  } cases[] = {
      {"", {"-C", "BÜRO"}, R"({"file":"BÜRO\\zib.ctl","given_name":"ZIB.CTL",)"},
      {"", {"-C", "Łódź"}, R"({"file":"Łódź\\zib.ctl","given_name":"ZIB.CTL",)"},
      {"", {"-C", "Łódź", "zib.ctl"}, R"({"file":"Łódź\\zib.ctl","given_name":"zib.ctl",)"},
      {longNames,
       {"-C", "BÜRO", "ÄRGER.CTL"},
       R"({"file":"BÜRO\\ÄRGER.CTL","given_name":"ÄRGER.CTL",)"},
      {longNames,
       {"-C", "Łódź", "ÄRGER.CTL"},
       R"({"file":"Łódź\\ÄRGER.CTL","given_name":"ÄRGER.CTL",)"},
      {longNames,
       {"BÜRO\\ÄRGER.CTL"},
       R"({"file":"BÜRO\\ÄRGER.CTL","given_name":"BÜRO\\ÄRGER.CTL",)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command = {ZOVIDA_LINT_BINARY, "--format=json"};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    std::vector<std::string> environment;
    if (!c.environment.empty()) environment.push_back(c.environment);
    const ProgramOutcome outcome =
        runProgram(folder.path(), ProgramRun{command, "", false, environment});
    EXPECT_EQ(outcome.exitCode, 1) << c.named;
    EXPECT_NE(outcome.output.find("[\n" + c.named), std::string::npos) << outcome.output;
  }
  // The emulator's configuration read from a path outside ASCII: its drive Q: is this folder.
  folder.write("zib.ctl", "SYSID TOOLONGID\r\n");
  std::ofstream(folder.path() / L"Łódź" / L"emu.conf", std::ios::binary)
      << "[autoexec]\r\nmount q \"" << folder.path().string() << "\"\r\n";
  const ProgramOutcome mounted = runProgram(
      folder.path(),
      ProgramRun{{ZOVIDA_LINT_BINARY, "--format=json", "Q:\\ZIB.CTL"},
                 "",
                 false,
                 {"ZOVIDA_DOSBOX_CONF=" + textOfHostPath(folder.path() / L"Łódź" / L"emu.conf")}});
  EXPECT_EQ(mounted.exitCode, 1);
  EXPECT_NE(mounted.output.find(R"({"file":"zib.ctl","given_name":"Q:\\ZIB.CTL",)"),
            std::string::npos)
      << mounted.output;
  // The DOS view has no such name, and a name that code page 437 cannot hold none at all.
  EXPECT_EQ(lint(folder.path(), {"-C", "BÜRO", "ÄRGER.CTL"}).exitCode, 2);
  EXPECT_EQ(lint(folder.path(), {"-C", "Łódź", "€.ctl"}).exitCode, 2);
}

}  // namespace
}  // namespace zovida::harness
