#include "report/report_text.h"

namespace zovida::report_text {
namespace {

constexpr std::string_view kRestrictInsideBlock[] = {
    " RESTRICT statement found inside of another RESTRICT statement. This normally",
    " points to a missing or misspelled ENDRESTRICT statment above this line.",
};
constexpr std::string_view kEndRestrictWithoutBlock[] = {
    " ENDRESTRICT found without a matching RESTRICT statement. This normally points",
    " to a missing or misspelled RESTRICT statment above this line.",
};
constexpr std::string_view kLongMessageTag[] = {
    " This kind of error is normally caused by the message tag name being too",
    " long. The QWK format specs only allow a maximum of 12 characters.",
};
constexpr std::string_view kUnquotedMessageBase[] = {
    " This kind of error is normally caused by missing an UNDERSCORE in the message",
    " tag field or forgetting a quote around the message base name.",
};
constexpr std::string_view kBoardNotFound[] = {
    " This kind of error is normally caused by missing or misspelling the message",
    " board name either in MORVA or in the message base field of this line in",
    " your control file.  UPPERCASE is different than lowercase!",
};
// The same words as kUnquotedMessageBase, broken at another place.
constexpr std::string_view kSurplusText[] = {
    " This kind of error is normally caused by missing an UNDERSCORE in the",
    " message tag field or forgetting a quote around the message base name.",
};
// Followed by kIs, the length and kCharacters.
constexpr std::string_view kLongBoardName[] = {
    " This kind of error is normally caused by the actual VELM message board",
    " name or topic path being longer than 25 characters. This one looks like it",
};

}  // namespace

std::span<const std::string_view> explanation(ReportKind kind) {
  switch (kind) {
    case ReportKind::kRestrictInsideBlock:
      return kRestrictInsideBlock;
    case ReportKind::kEndRestrictWithoutBlock:
      return kEndRestrictWithoutBlock;
    case ReportKind::kLongMessageTag:
      return kLongMessageTag;
    case ReportKind::kUnquotedMessageBase:
      return kUnquotedMessageBase;
    case ReportKind::kBoardNotFound:
      return kBoardNotFound;
    case ReportKind::kSurplusText:
      return kSurplusText;
    case ReportKind::kLongBoardName:
      return kLongBoardName;
    case ReportKind::kSysIdTooLong:
    case ReportKind::kTempDirWithoutValue:
    case ReportKind::kPathNotFound:
    case ReportKind::kMissingAreaNumber:
    case ReportKind::kDuplicateAreaNumber:
      break;
  }
  return {};
}

std::string_view warningText(Warning warning) {
  return warning == Warning::kRestrictWithoutEnd
             ? "RESTRICT was used without a matching ENDRESTRICT."
             : "ENDRESTRICT was used without a matching RESTRICT.";
}

}  // namespace zovida::report_text
