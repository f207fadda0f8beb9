#include "report/report_text.h"

#include <algorithm>
#include <array>

namespace zovida::report_text {
namespace {

// The explanation lines of one kind; a kind with fewer lines leaves the last ones empty.
struct Explanation {
  ReportKind kind;
  std::array<std::string_view, 3> lines;
};

constexpr Explanation kExplanations[] = {
    {ReportKind::kRestrictInsideBlock,
     {" RESTRICT statement found inside of another RESTRICT statement. This normally",
      " points to a missing or misspelled ENDRESTRICT statment above this line."}},
    {ReportKind::kEndRestrictWithoutBlock,
     {" ENDRESTRICT found without a matching RESTRICT statement. This normally points",
      " to a missing or misspelled RESTRICT statment above this line."}},
    {ReportKind::kLongMessageTag,
     {" This kind of error is normally caused by the message tag name being too",
      " long. The QWK format specs only allow a maximum of 12 characters."}},
    {ReportKind::kUnquotedMessageBase,
     {" This kind of error is normally caused by missing an UNDERSCORE in the message",
      " tag field or forgetting a quote around the message base name."}},
    {ReportKind::kBoardNotFound,
     {" This kind of error is normally caused by missing or misspelling the message",
      " board name either in MORVA or in the message base field of this line in",
      " your control file.  UPPERCASE is different than lowercase!"}},
    // The same words as kUnquotedMessageBase's, broken at another place.
    {ReportKind::kSurplusText,
     {" This kind of error is normally caused by missing an UNDERSCORE in the",
      " message tag field or forgetting a quote around the message base name."}},
    // Followed by kIs, the length and kCharacters.
    {ReportKind::kLongBoardName,
     {" This kind of error is normally caused by the actual VELM message board",
      " name or topic path being longer than 25 characters. This one looks like it"}},
};

}  // namespace

std::span<const std::string_view> explanation(ReportKind kind) {
  for (const Explanation& entry : kExplanations) {
    if (entry.kind != kind) continue;
    const auto end = std::find(entry.lines.begin(), entry.lines.end(), std::string_view());
    return {entry.lines.begin(), end};
  }
  return {};
}

std::string_view warningText(Warning warning) {
  return warning == Warning::kRestrictWithoutEnd
             ? "RESTRICT was used without a matching ENDRESTRICT."
             : "ENDRESTRICT was used without a matching RESTRICT.";
}

}  // namespace zovida::report_text
