#include "checks/identity_keywords.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/text.h"
#include "checks/line_report.h"

namespace zovida {
namespace {

constexpr std::size_t kLongestSysId = 8;

// The text after the first blank of the normalized line, without its leading blanks; none when
// the line holds no blank. Never empty, since the normalized line has no trailing blanks.
std::optional<std::string_view> parameterValue(const Line& line) {
  const std::string_view normalized = line.normalized();
  const char* const end = normalized.data() + normalized.size();
  const char* const blank = std::find(normalized.data(), end, kBlank);
  if (blank == end) return std::nullopt;
  const char* const value = skipBlanks(blank, end);
  return std::string_view(value, static_cast<std::size_t>(end - value));
}

// REQUIRES: part views line's normalized line.
std::int64_t rawColumnOfPart(const Line& line, std::string_view part) {
  return rawColumnOf(line, static_cast<std::size_t>(part.data() - line.normalized().data()));
}

// Reports name unless an entry of kind matches it. name views the normalized line, so the
// message shows it upper-cased.
void requireEntry(CheckContext& context, const Line& line, std::string_view label,
                  std::string_view name, LookupKind kind) {
  if (context.fileSystem.finds(name, kind)) return;
  Report report = lineReport(line, ReportKind::kPathNotFound, rawColumnOfPart(line, name));
  report.label = label;
  report.value = name;
  context.reporter.report(report);
}

}  // namespace

// Without a blank the SYSID value is the whole line, keyword included (SYSIDABCD is 9 long).
void checkSysIdLine(CheckContext& context, const Line& line) {
  const std::string_view value = parameterValue(line).value_or(line.normalized());
  if (value.size() <= kLongestSysId) return;
  // The caret stands under the first character beyond the limit.
  Report report = lineReport(line, ReportKind::kSysIdTooLong,
                             rawColumnOfPart(line, value.substr(kLongestSysId)));
  report.value = value;
  context.reporter.report(report);
}

void checkTempDirLine(CheckContext& context, const Line& line) {
  if (const auto value = parameterValue(line)) {
    requireEntry(context, line, "Temporary directory ", *value, LookupKind::kDirectoriesIncluded);
    return;
  }
  context.reporter.report(lineReport(line, ReportKind::kTempDirWithoutValue, keywordColumn(line)));
}

void checkNamedFileLine(CheckContext& context, const Line& line, std::string_view label) {
  if (const auto value = parameterValue(line)) {
    requireEntry(context, line, label, *value, LookupKind::kDirectoriesIncluded);
  }
}

// Only the first word names the file; what follows it is not looked at.
void checkNewFilesLine(CheckContext& context, const Line& line) {
  if (const auto value = parameterValue(line)) {
    const char* const end = value->data() + value->size();
    const char* const blank = std::find(value->data(), end, kBlank);
    requireEntry(context, line, "File ",
                 value->substr(0, static_cast<std::size_t>(blank - value->data())),
                 LookupKind::kOrdinaryFilesOnly);
  }
}

}  // namespace zovida
