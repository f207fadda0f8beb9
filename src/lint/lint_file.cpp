#include "lint/lint_file.h"

#include <new>

#include "base/run_ended.h"
#include "base/text.h"
#include "checks/check_context.h"
#include "checks/restrict.h"
#include "run/line_loop.h"
#include "run/out_of_memory.h"
#include "run/start_up.h"
#include "run/control_file_reader.h"
#include "lint/file_hint_warnings.h"
#include "lint/lint_reporter.h"
#include "lint/path_from_start.h"
#include "screen/glyphs.h"

namespace zovida {
namespace {

// What the lint makes of each way a run can end; the message is for standard error.
LintResult resultOf(const RunEnded& ended, const std::string& shownPath, long found) {
  switch (ended.ending) {
    case Ending::kNoConfigCtl:
    case Ending::kConfigCtlUnreadable:
      return {LintStatus::kNoHostConfig, toUtf8(ended.message)};
    case Ending::kCannotOpen:
      return {LintStatus::kUnreadable, shownPath + ": cannot be opened as one file"};
    case Ending::kOutputFailure:
      return {LintStatus::kOutputFailure, ended.message};
    case Ending::kControlFileUnreadable:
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
                           DiagnosticFormat& format, LintWarnings warnings,
                           const std::string& startFolder) {
  const std::string_view name = trimLeadingBlanks(givenName);
  const std::string_view searched = name.empty() ? kDefaultControlFileName : name;
  SearchResult found;
  try {
    if (std::string why = refusal(fileSystem, searched); !why.empty()) {
      return {LintStatus::kUnreadable, std::move(why)};
    }
    found = fileSystem.search(searched, LookupKind::kOrdinaryFilesOnly);
  } catch (const ReadError& error) {  // the machine was short of descriptors or memory
    return {LintStatus::kUnreadable,
            std::string(searched) + ": cannot be read (" + error.what() + ")"};
  }
  const std::string shownPath = pathFromStart(found.path, startFolder);

  const std::string controlName = name.empty() ? found.storedName : std::string(name);
  LintReporter reporter(LintedFile{shownPath, controlName}, format, warnings);
  // The checker's start-up and line loop, with nothing shown and no key ever pressed.
  LineLoop loop;
  bool readingLines = false;
  try {
    const HostBoardList boards = readHostConfig(openHostConfig(fileSystem), [] { return false; });
    auto stream = openControlFile(fileSystem, controlName, found.path);
    if (!stream) throw RunEnded{Ending::kCannotOpen};
    ControlFileReader reader(std::move(stream));
    reporter.useHostBoards(boards);
    CheckContext context{fileSystem, boards, reporter};
    FileHintWarnings fileHints(reporter);
    readingLines = true;
    loop.run(reader, context, fileHints);
    warnUnbalancedBlocks(context, loop.line());
  } catch (const ReadError& error) {
    return {LintStatus::kUnreadable, shownPath + ": cannot be read (" + error.what() + ")"};
  } catch (const RunEnded& ended) {
    return resultOf(ended, shownPath, reporter.found());
  } catch (const std::bad_alloc&) {
    const long line = loop.line().number;
    loop = LineLoop();  // gives back the longest line's buffers before the message is made
    return {LintStatus::kUnreadable,
            (readingLines ? outOfMemory(shownPath, line) : outOfMemory("CONFIG.CTL")).message};
  }
  return resultOf(RunEnded{Ending::kDone}, shownPath, reporter.found());
}

}  // namespace zovida
