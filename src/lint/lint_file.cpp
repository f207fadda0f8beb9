#include "lint/lint_file.h"

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "lint/file_hint_warnings.h"
#include "lint/given_names.h"
#include "lint/lint_reporter.h"
#include "lint/path_from_start.h"
#include "run/start_up.h"
#include "screen/glyphs.h"

namespace zovida {
namespace {

// What the lint makes of each way its run can end (with no keys, no ESC is ever pressed); the
// message is for standard error.
LintResult resultOf(const CheckOutcome& checked, const std::string& shownPath, std::int64_t found) {
  switch (checked.ending) {
    case Ending::kNoConfigCtl:
    case Ending::kConfigCtlUnreadable:
      return {LintStatus::kNoHostConfig,
              toUtf8(hostConfigProblem(checked.ending, checked.cause))};
    case Ending::kCannotOpen:
      return {LintStatus::kUnreadable, shownPath + ": cannot be opened as one file"};
    case Ending::kControlFileUnreadable:
      return {LintStatus::kUnreadable, shownPath + ": cannot be read (" + checked.cause + ")"};
    case Ending::kOutOfMemory:
      return {LintStatus::kUnreadable, checked.cause};
    default:
      return {found > 0 ? LintStatus::kFound : LintStatus::kClean, {}};
  }
}

// Why the file named dosName (shown as given) cannot be checked, or nothing when the run may
// start. The run would show its usage text for a "?" and refuse a "*", so both are refused here
// with a lint's words.
std::string refusal(const FileSystem& fileSystem, std::string_view dosName,
                    std::string_view given) {
  if (dosName.find_first_of("?*") != std::string_view::npos) {
    return std::string(given) + ": a name with wildcards is not one control file";
  }
  if (fileSystem.search(dosName, LookupKind::kOrdinaryFilesOnly).found) return {};
  if (fileSystem.search(dosName, LookupKind::kDirectoriesIncluded).found) {
    return std::string(given) + ": is a folder, not a control file";
  }
  return "File not found: " + std::string(given);
}

// The lint's part in the run: the host's boards go to the reporter once they are known, and
// every line read to the file hints.
class LintProgress : public RunProgress {
 public:
  explicit LintProgress(LintReporter& reporter) : reporter_(reporter), fileHints_(reporter) {}
  void hostConfigRead(const HostBoardList& boards) override { reporter_.useHostBoards(boards); }
  void lineRead(const Line& line) override { fileHints_.lineRead(line); }

 private:
  LintReporter& reporter_;
  FileHintWarnings fileHints_;
};

}  // namespace

LintResult lintControlFile(const FileSystem& fileSystem, std::string_view givenName,
                           DiagnosticFormat& format, LintWarnings warnings,
                           const std::string& startFolder) {
  const std::string_view name = trimLeadingBlanks(givenName);
  const std::string_view shown = name.empty() ? kDefaultControlFileName : name;
  const std::optional<std::string> searched = dosNameOf(shown);
  if (!searched) return {LintStatus::kUnreadable, "File not found: " + std::string(shown)};
  SearchResult found;
  try {
    if (std::string why = refusal(fileSystem, *searched, shown); !why.empty()) {
      return {LintStatus::kUnreadable, std::move(why)};
    }
    found = fileSystem.search(*searched, LookupKind::kOrdinaryFilesOnly);
  } catch (const ReadError& error) {  // the machine was short of descriptors or memory
    return {LintStatus::kUnreadable,
            std::string(shown) + ": cannot be read (" + error.what() + ")"};
  }
  const std::string controlName = name.empty() ? found.storedName : *searched;
  return lintControlBytes(
      fileSystem, [&] { return openControlFile(fileSystem, controlName, found.path); },
      LintedFile{pathFromStart(found.path, startFolder),
                 name.empty() ? givenTextOf(found.storedName) : std::string(name)},
      format, warnings);
}

LintResult lintControlBytes(const FileSystem& fileSystem, const ControlFileOpener& open,
                            const LintedFile& file, DiagnosticFormat& format,
                            LintWarnings warnings) {
  LintReporter reporter(file, format, warnings);
  HostBoardList boards;
  LintProgress progress(reporter);
  const CheckOutcome checked =
      checkControlFile(ControlFileRun{fileSystem, open, file.path, boards, reporter}, progress);
  return resultOf(checked, file.path, reporter.found());
}

}  // namespace zovida
