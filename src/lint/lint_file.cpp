#include "lint/lint_file.h"

#include "base/text.h"
#include "lint/lint_reporter.h"
#include "lint/path_from_start.h"
#include "run/start_up.h"
#include "screen/glyphs.h"

namespace zovida {
namespace {

// What the lint makes of each way its run can end (with no keys, no ESC is ever pressed); the
// message is for standard error.
LintResult resultOf(const CheckOutcome& checked, const std::string& shownPath, long found) {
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
                           DiagnosticFormat& format, bool keywordWarnings,
                           const std::string& startFolder) {
  const std::string_view name = trimLeadingBlanks(givenName);
  const std::string_view searched = name.empty() ? kDefaultControlFileName : name;
  if (std::string why = refusal(fileSystem, searched); !why.empty()) {
    return {LintStatus::kUnreadable, std::move(why)};
  }
  const SearchResult found = fileSystem.search(searched, LookupKind::kOrdinaryFilesOnly);
  const std::string controlName = name.empty() ? found.storedName : std::string(name);
  return lintControlBytes(
      fileSystem, [&] { return openControlFile(fileSystem, controlName, found.path); },
      LintedFile{pathFromStart(found.path, startFolder), controlName}, format, keywordWarnings);
}

LintResult lintControlBytes(const FileSystem& fileSystem, const ControlFileOpener& open,
                            const LintedFile& file, DiagnosticFormat& format,
                            bool keywordWarnings) {
  LintReporter reporter(file, format, keywordWarnings);
  HostBoardList boards;
  RunProgress unshown;
  const CheckOutcome checked = checkControlFile(
      ControlFileRun{fileSystem, open, file.path, boards, reporter}, unshown);
  return resultOf(checked, file.path, reporter.found());
}

}  // namespace zovida
