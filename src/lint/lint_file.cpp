#include "lint/lint_file.h"

#include "base/run_ended.h"
#include "base/text.h"
#include "driver/run.h"
#include "keys/memory_keyboard.h"
#include "lint/lint_reporter.h"
#include "screen/cp437.h"
#include "screen/headless.h"

namespace zovida {
namespace {

// What the lint makes of each way a run can end; the message is for standard error.
LintResult resultOf(const RunEnded& ended, const std::string& shownName, long found) {
  switch (ended.ending) {
    case Ending::kNoConfigCtl:
    case Ending::kConfigCtlUnreadable:
      return {LintStatus::kNoHostConfig, toUtf8(ended.message)};
    case Ending::kCannotOpen:
      return {LintStatus::kUnreadable, shownName + ": cannot be opened as one file"};
    case Ending::kControlFileUnreadable:
    case Ending::kOutputFailure:
    case Ending::kOutOfMemory:
    case Ending::kUsage:
    case Ending::kFileNotFound:
    case Ending::kSignal:
      return {LintStatus::kUnreadable, toUtf8(ended.message)};
    case Ending::kDone:
    case Ending::kConfigCtlAborted:
    case Ending::kAborted:
    case Ending::kStopped:
    case Ending::kBreak:
      break;
  }
  return {found > 0 ? LintStatus::kFound : LintStatus::kClean, {}};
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
                           DiagnosticFormat& format, bool keywordWarnings) {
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

  LintReporter reporter(shownName, format, keywordWarnings);
  MemoryKeyboard noKeys;
  SnapshotDisplay unseen;
  Screen screen;
  Console console(screen, noKeys, unseen);
  Run run(console, fileSystem, std::string(name), &reporter);
  reporter.watch(run);
  try {
    run.execute();
  } catch (const RunEnded& ended) {
    return resultOf(ended, shownName, reporter.found());
  }
}

}  // namespace zovida
