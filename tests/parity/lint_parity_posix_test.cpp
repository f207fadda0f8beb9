// The lint finds the same problems, in the same order, as the interactive checker answering
// Continue at every prompt: in process on the fixture folder, and between the two real
// executables.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"
#include "files/shell_test_support.h"
#include "lint/lint_file.h"
#include "lint/lint_test_support.h"

namespace zovida::harness {
namespace {

const std::string kContinueAlways(1000, 'c');

// What the interactive checker shows: "kind@line" per prompt, then the warning of the last screen.
std::vector<std::string> shownByChecker(const std::vector<std::string>& snapshots,
                                        std::string_view controlFile, std::int64_t lastLine) {
  std::vector<std::string> shown;
  for (std::size_t i = 0; i + 1 < snapshots.size(); ++i) {
    shown.push_back(reportShown(snapshots[i], controlFile));
  }
  for (const std::string& row : rowsOf(snapshots.back())) {
    const auto line = "@" + std::to_string(lastLine);
    for (Warning warning : {Warning::kRestrictWithoutEnd, Warning::kEndRestrictWithoutRestrict}) {
      if (row ==
          std::string(report_text::kWarningPrefix).append(report_text::warningText(warning))) {
        shown.push_back(std::string(kindName(warning)) + line);
      }
    }
  }
  return shown;
}

std::int64_t lineCount(std::string_view controlFile) {
  return static_cast<std::int64_t>(std::count(controlFile.begin(), controlFile.end(), '\n'));
}

TEST(LintParity, SameProblemsInTheSameOrderInProcess) {
  const MemoryFileSystem folder = lintFixture();
  for (const char* file : {"zib.ctl", "surplus.ctl"}) {
    const std::string controlFile = readFile(kLintFixtureFolder + "/" + file);
    const RunOutcome checker = runChecker(folder, file, "", kContinueAlways);
    ASSERT_EQ(checker.exitCode, 0);

    CollectingFormat lint;
    const LintResult result = lintControlFile(folder, file, lint);
    std::vector<std::string> listed;
    for (const Diagnostic& diagnostic : lint.diagnostics) listed.push_back(nameOf(diagnostic));

    EXPECT_FALSE(listed.empty()) << file;
    EXPECT_EQ(listed, shownByChecker(checker.snapshots, controlFile, lineCount(controlFile)))
        << file;
    EXPECT_EQ(result.status, listed.empty() ? LintStatus::kClean : LintStatus::kFound);
  }
}

// A read that fails is reported for the file concerned: the control file as a file that
// cannot be checked, CONFIG.CTL as no host configuration at all.
TEST(LintReadFailures, AreReportedNotTakenForTheEndOfTheFile) {
  const MemoryFileSystem folder = lintFixture();
  const struct {
    const char* failing;
    LintStatus status;
    std::string message;
  } cases[] = {
      {"ZIB.CTL", LintStatus::kUnreadable, "ZIB.CTL: cannot be read (Input/output error)"},
      {"CONFIG.CTL", LintStatus::kNoHostConfig,
       "WARNING: CONFIG.CTL cannot be read (Input/output error)."},
  };
  for (const auto& c : cases) {
    CollectingFormat lint;
    const LintResult result = lintControlFile(failingAfter(folder, c.failing, 40), "zib.ctl", lint);
    EXPECT_EQ(result.status, c.status) << c.failing;
    EXPECT_EQ(result.message, c.message);
  }
}

TEST(LintParity, SameProblemsBetweenTheExecutables) {
  const std::string inFixture = "cd '" + kLintFixtureFolder + "' && ";
  const std::string controlFile = readFile(kLintFixtureFolder + "/zib.ctl");
  // The headless checker separates its snapshots by a line holding a form feed.
  const std::string screens =
      commandOutput(inFixture + "printf '%.0sc' $(seq 1000) | " + ZOVIDA_BINARY);
  std::vector<std::string> snapshots;
  for (std::size_t start = 0, end;; start = end + 2) {
    end = screens.find("\f\n", start);
    snapshots.push_back(screens.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
  }
  const auto document =
      nlohmann::json::parse(commandOutput(inFixture + ZOVIDA_LINT_BINARY + " --format=json"));
  std::vector<std::string> listed;
  for (const auto& object : document) {
    listed.push_back(object["kind"].get<std::string>() + "@" +
                     std::to_string(object["line"].get<std::int64_t>()));
  }
  EXPECT_EQ(listed.size(), 19u);
  EXPECT_EQ(listed, shownByChecker(snapshots, controlFile, lineCount(controlFile)));
}

}  // namespace
}  // namespace zovida::harness
