// The system's own words for every report and warning, kept in one copy. The screen reports
// print them line by line in their frames; the lint joins them into one-line diagnostics.
// Explanation lines keep their leading blank and break exactly where the screen breaks them.
#pragma once

#include <span>
#include <string_view>

#include "report/report.h"

namespace zovida::report_text {

// Headlines. On screen a headline is followed by kInLine and the line number as a number item.
inline constexpr std::string_view kBlockError = "Block error";
inline constexpr std::string_view kParameterError = "Parameter error";
inline constexpr std::string_view kBoardNameError = "Message board name error";
inline constexpr std::string_view kInLine = " in line#";

inline constexpr std::string_view kLineFromControlFile = " [line from control file]";

// "Area number duplicate: ", the area number, " on line" and the line number as a number item.
inline constexpr std::string_view kAreaNumberDuplicate = "Area number duplicate: ";
inline constexpr std::string_view kOnLine = " on line";

inline constexpr std::string_view kSysIdTooLong =
    "SYSID string is too long. Maximum length is EIGHT (8) characters!";
inline constexpr std::string_view kTempDirWithoutValue =
    "Temporary directory is not found! This must point to a valid directory.";
// The label, the value in double quotes, then kIsNotFound.
inline constexpr std::string_view kIsNotFound = " is not found!";
// " Message board ", the board name in double quotes, then kNotFoundInHost.
inline constexpr std::string_view kMessageBoard = " Message board ";
inline constexpr std::string_view kNotFoundInHost = " not found in MORVA.";
// The last line of the long-board-name explanation: kIs, the length as a number item, kCharacters.
inline constexpr std::string_view kIs = " is";
inline constexpr std::string_view kCharacters = "characters.";

// The explanation lines of kind, as the screen shows them; empty for kinds without any.
std::span<const std::string_view> explanation(ReportKind kind);

inline constexpr std::string_view kWarningPrefix = "WARNING: ";
// The words of warning after kWarningPrefix.
std::string_view warningText(Warning warning);

}  // namespace zovida::report_text
