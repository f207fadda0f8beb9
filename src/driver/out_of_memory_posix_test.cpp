// The real checker and lint with their address space limited (ulimit -v in a child shell): a
// line that does not fit ends the run with one message on standard error and the final screen
// shown, and a 20 MB line fits in 100,000 KiB. The language server goes on past a document
// whose diagnostics do not fit. Skipped where even a run of an empty file does not
// start under the limit, as in a sanitizer build, which reserves address space of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/run_test_support.h"
#include "files/shell_test_support.h"

namespace zovida::harness {
namespace {

constexpr std::int64_t kRoomy = 100000;  // KiB: a 20 MB line fits
constexpr std::int64_t kTight = 51200;   // KiB: a 60 MB line cannot

struct Limited {
  int exitCode = -1;
  std::string output;
  std::string errors;
};

class OutOfMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    folder_.write("empty.ctl", "");
    if (run(ZOVIDA_BINARY, "empty.ctl", kRoomy).exitCode != 0) {
      GTEST_SKIP() << "the checker does not start in " << kRoomy << " KiB of address space here";
    }
  }

  // program on file, standard input empty, with at most limit KiB of address space; settings
  // are NAME=value words for its environment.
  Limited run(const std::string& program, const std::string& file, std::int64_t limit,
              const std::string& settings = "", const std::string& input = "/dev/null") {
    Limited outcome;
    outcome.output =
        commandOutput("cd " + shellQuoted(folder_.path().string()) + " && (ulimit -v " +
                          std::to_string(limit) + " && exec env " + settings + " " +
                          shellQuoted(program) + " " + file + " < " + input + " 2> errors.txt)",
                      &outcome.exitCode);
    outcome.errors = commandOutput("cat " + shellQuoted(folder_.at("errors.txt").string()));
    return outcome;
  }

  // A control file whose second line is megabytes long: a message tag far too long.
  void writeLongLine(const std::string& name, std::size_t megabytes) {
    folder_.write(name, "SYSNAME Board\r\nMSGAREA 1 " + std::string(megabytes << 20, 'T') +
                            " \"General\"\r\nSYSOP me\r\n");
  }

  TemporaryFolder folder_;
};

TEST_F(OutOfMemory, TheCheckerSaysWhatItWasReadingAndKeepsItsScreen) {
  writeLongLine("big.ctl", 60);
  const Limited outcome = run(ZOVIDA_BINARY, "big.ctl", kTight);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.errors, "zedoruru: Not enough memory reading line 2 of BIG.CTL\n");
  // The final screen as the run left it: line 1 counted, line 2 never shown.
  std::vector<std::string> rows = headerRows(1);
  rows.back() = "= Reading BIG.CTL... 1";
  EXPECT_EQ(outcome.output, screenOf(rows));
}

TEST_F(OutOfMemory, TheLintSaysWhatItWasReading) {
  writeLongLine("big.ctl", 60);
  const Limited outcome = run(ZOVIDA_LINT_BINARY, "big.ctl", kTight);
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.errors, "zedoruru-lint: Not enough memory reading line 2 of big.ctl\n");
  EXPECT_EQ(outcome.output, "");
}

TEST_F(OutOfMemory, ATwentyMegabyteLineFits) {
  writeLongLine("long.ctl", 20);
  const Limited checked = run(ZOVIDA_BINARY, "long.ctl", kRoomy);
  EXPECT_EQ(checked.exitCode, 0) << checked.errors;
  // Its report is shown; no key answers the prompt, so the run stops there.
  EXPECT_NE(checked.output.find("Parameter error in line# 2\n"), std::string::npos);
  EXPECT_NE(checked.output.find("<C>ontinue, <S>top? S\n"), std::string::npos);
  const Limited linted = run(ZOVIDA_LINT_BINARY, "long.ctl", kRoomy);
  EXPECT_EQ(linted.exitCode, 1) << linted.errors;
  EXPECT_EQ(linted.errors, "");
}

// An emulator configuration whose one mount line names a folder of 7 MiB, under limits from
// tight to roomy: the file cannot be read (one message, no drive from it, the run goes on), or
// the drive's folder does not fit (the run ends as out of memory), or all fits. Never an abort.
TEST_F(OutOfMemory, AnEmulatorConfigurationThatDoesNotFitIsSaidNeverAnAbort) {
  folder_.write("emu.conf", "[autoexec]\nmount c " + std::string(7 << 20, 'x'));
  folder_.write("zib.ctl", "SYSOP me\r\n");
  const std::string unreadable =
      "emu.conf: cannot be read (not enough memory); no drive is taken "
      "from it\n";
  const struct {
    const char* program;
    const char* name;
    int outOfMemory;
  } programs[] = {{ZOVIDA_BINARY, "zedoruru: ", 1}, {ZOVIDA_LINT_BINARY, "zedoruru-lint: ", 2}};
  for (const auto& p : programs) {
    std::vector<std::string> seen;
    for (std::int64_t limit = 20000; limit <= kRoomy; limit += 10000) {
      const Limited outcome = run(p.program, "zib.ctl", limit, "ZOVIDA_DOSBOX_CONF=emu.conf");
      SCOPED_TRACE(std::string(p.program) + " in " + std::to_string(limit) + " KiB");
      if (outcome.errors == p.name + unreadable) {
        EXPECT_EQ(outcome.exitCode, 0);
        seen.push_back("unreadable");
      } else if (outcome.errors == std::string(p.name) + "Not enough memory\n") {
        EXPECT_EQ(outcome.exitCode, p.outOfMemory);
        seen.push_back("out of memory");
      } else {
        EXPECT_EQ(outcome.errors, "");
        EXPECT_EQ(outcome.exitCode, 0);
        seen.push_back("fits");
      }
    }
    std::string said;
    for (const std::string& s : seen) said += s + ", ";
    std::printf("%s under 20000 to %lld KiB: %s\n", p.program, static_cast<long long>(kRoomy),
                said.c_str());
  }
}

// An editor's text of 250,000 lines, each a problem, whose diagnostics do not fit in 100,000 KiB:
// the server says so, answers the code action that asked for the check and ends as asked.
TEST_F(OutOfMemory, TheLanguageServerGoesOnPastADocumentWhoseDiagnosticsDoNotFit) {
  std::string text;
  for (int i = 0; i < 250000; ++i) text += "SYSID ABCDEFGHIJ\\r\\n";
  const std::string uri = "file://" + folder_.at("zib.ctl").string();
  const std::string document = R"({"textDocument":{"uri":")" + uri + "\"";
  const std::string bodies[] = {
      R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})",
      R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":)" + document +
          R"(,"languageId":"zib","version":1,"text":")" + text + "\"}}}",
      R"({"jsonrpc":"2.0","id":2,"method":"textDocument/codeAction","params":)" + document +
          R"(},"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},)"
          R"("context":{"diagnostics":[]}}})",
      R"({"jsonrpc":"2.0","id":3,"method":"shutdown"})",
      R"({"jsonrpc":"2.0","method":"exit"})",
  };
  std::string input;
  for (const std::string& body : bodies) {
    input += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  folder_.write("lsp.in", input);
  const Limited outcome = run(ZOVIDA_LINT_BINARY, "--lsp", kRoomy, "", "lsp.in");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "zedoruru-lint: not enough memory to check " + uri +
                                "; its diagnostics are left as they were\n");
  EXPECT_NE(outcome.output.find(R"({"id":2,"jsonrpc":"2.0","result":[]})"), std::string::npos)
      << outcome.output.substr(0, 1000);
  EXPECT_NE(outcome.output.find(R"({"id":3,"jsonrpc":"2.0","result":null})"), std::string::npos);
}

}  // namespace
}  // namespace zovida::harness
