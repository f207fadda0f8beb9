#include "checks/identity_keywords.h"

#include <optional>

#include "checks/line_report.h"
#include "driver/run.h"
#include "base/text.h"

namespace zovida {
namespace {

constexpr std::size_t kLongestSysId = 8;

// The text after the first blank of the normalized line, without its leading blanks; none when
// the line holds no blank. Never empty, since the normalized line has no trailing blanks.
std::optional<std::string_view> parameterValue(const Run& run) {
  const std::string_view line = run.normalizedLine;
  const std::size_t blank = line.find(kBlank);
  if (blank == std::string_view::npos) return std::nullopt;
  return trimLeadingBlanks(line.substr(blank + 1));
}

// REQUIRES: part views the run's normalized line.
long rawColumnOfPart(const Run& run, std::string_view part) {
  return rawColumnOf(run, static_cast<std::size_t>(part.data() - run.normalizedLine.data()));
}

// Reports name unless an entry of kind matches it. name views the normalized line, so the
// message shows it upper-cased.
void requireEntry(Run& run, std::string_view label, std::string_view name, LookupKind kind) {
  if (run.fileSystem.search(name, kind).found) return;
  Report report = lineReport(run, ReportKind::kPathNotFound, rawColumnOfPart(run, name));
  report.label = label;
  report.value = name;
  run.reporter().report(report);
}

}  // namespace

// Without a blank the SYSID value is the whole line, keyword included (SYSIDABCD is 9 long).
void checkSysIdLine(Run& run) {
  const std::string_view value = parameterValue(run).value_or(run.normalizedLine);
  if (value.size() <= kLongestSysId) return;
  // The caret stands under the first character beyond the limit.
  Report report =
      lineReport(run, ReportKind::kSysIdTooLong, rawColumnOfPart(run, value.substr(kLongestSysId)));
  report.value = value;
  run.reporter().report(report);
}

void checkTempDirLine(Run& run) {
  if (const auto value = parameterValue(run)) {
    requireEntry(run, "Temporary directory ", *value, LookupKind::kDirectoriesIncluded);
    return;
  }
  run.reporter().report(lineReport(run, ReportKind::kTempDirWithoutValue, keywordColumn(run)));
}

void checkNamedFileLine(Run& run, std::string_view label) {
  if (const auto value = parameterValue(run)) {
    requireEntry(run, label, *value, LookupKind::kDirectoriesIncluded);
  }
}

// Only the first word names the file; what follows it is not looked at.
void checkNewFilesLine(Run& run) {
  if (const auto value = parameterValue(run)) {
    requireEntry(run, "File ", value->substr(0, value->find(kBlank)),
                 LookupKind::kOrdinaryFilesOnly);
  }
}

}  // namespace zovida
