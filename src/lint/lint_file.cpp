#include "lint/lint_file.h"

#include "driver/run.h"
#include "lint/lint_reporter.h"
#include "screen/cp437.h"
#include "screen/headless.h"
#include "keys/memory_keyboard.h"
#include "base/run_ended.h"
#include "base/text.h"

namespace zovida {
namespace {

constexpr int kNoHostConfigExitCode = 2;

// The row above the cursor: the message a run printed last before it ended.
std::string lastPrintedLine(const Screen& screen) {
  const int row = screen.cursor().row > 1 ? screen.cursor().row - 1 : 1;
  return toUtf8(trimTrailingBlanks(screen.row(row)));
}

// Why name cannot be checked, or nothing when the run may start. The run would show its usage
// text for a "?" and refuse a "*", so both are refused here with a lint's words.
std::string refusal(const FileSystem& fileSystem, std::string_view name) {
  if (name.find_first_of("?*") != std::string_view::npos) {
    return std::string(name) + ": a name with wildcards is not one control file";
  }
  if (fileSystem.search(name, LookupKind::kOrdinaryFilesOnly).found) return {};
  if (fileSystem.search(name, LookupKind::kDirectoriesIncluded).found) {
    return std::string(name) + ": is a folder, not a control file";
  }
  return "File not found: " + std::string(name);
}

}  // namespace

LintResult lintControlFile(const FileSystem& fileSystem, std::string_view givenName,
                           DiagnosticFormat& format) {
  const std::string_view name = trimLeadingBlanks(givenName);
  std::string shownName(name);
  if (name.empty()) {
    shownName =
        fileSystem.search(kDefaultControlFileName, LookupKind::kOrdinaryFilesOnly).storedName;
    if (shownName.empty()) {
      return {LintStatus::kUnreadable, std::string("File not found: ") + kDefaultControlFileName};
    }
  } else if (std::string why = refusal(fileSystem, name); !why.empty()) {
    return {LintStatus::kUnreadable, std::move(why)};
  }

  LintReporter reporter(shownName, format);
  MemoryKeyboard noKeys;
  SnapshotDisplay unseen;
  Screen screen;
  Console console(screen, noKeys, unseen);
  int exitCode = 0;
  {
    Run run(console, fileSystem, std::string(name), &reporter);
    reporter.watch(run);
    try {
      run.execute();
    } catch (const RunEnded& ended) {
      exitCode = ended.exitCode;
    }
  }
  if (exitCode == kNoHostConfigExitCode) {
    return {LintStatus::kNoHostConfig, lastPrintedLine(screen)};
  }
  if (exitCode != 0) {
    return {LintStatus::kUnreadable, shownName + ": cannot be opened as one file"};
  }
  return {reporter.found() > 0 ? LintStatus::kFound : LintStatus::kClean, {}};
}

}  // namespace zovida
