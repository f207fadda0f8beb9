#include "checks/msgarea.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"
#include "checks/line_report.h"

namespace zovida {
namespace {

constexpr std::size_t kTagLimit = 12;
constexpr std::size_t kBoardNameLimit = 25;
constexpr char kQuote = '"';

std::string_view between(const char* first, const char* last) {
  return {first, static_cast<std::size_t>(last - first)};
}

// The 1-based position of the upper-cased tag's first occurrence in the upper-cased raw line.
// Both are already in the normalized line, which is the upper-cased raw line without its
// leading and trailing blanks, and a tag holds no blank: so no copy of either is made.
std::int64_t tagPosition(const Line& line, std::string_view tag) {
  const std::size_t tagAt = static_cast<std::size_t>(tag.data() - line.raw().data());
  const std::string_view normalized = line.normalized();
  const std::string_view upperTag = normalized.substr(tagAt - line.indent(), tag.size());
  return rawColumnOf(line, normalized.find(upperTag));
}

// The board name: the text between the quotes (an unquoted field as it is), up to a "/".
std::string_view boardNameOf(std::string_view field) {
  std::string_view name = field;
  if (!name.empty() && name.front() == kQuote) name = name.substr(1, name.size() - 2);
  const char* const end = name.data() + name.size();
  return between(name.data(), std::find(name.data(), end, '/'));
}

// The place of the first non-blank after the trailing field (a quoted text, or a word), or npos.
std::size_t surplusAfterTrailingField(std::string_view rest) {
  const auto closing = rest.front() == kQuote ? rest.find(kQuote, 1) : rest.find(kBlank);
  const bool closed = closing != std::string_view::npos;
  const std::size_t end = !closed ? rest.size() : rest.front() == kQuote ? closing + 1 : closing;
  return rest.find_first_not_of(kBlank, end);
}

std::string_view trimQuotes(std::string_view name) {
  while (!name.empty() && name.front() == kQuote) name.remove_prefix(1);
  while (!name.empty() && name.back() == kQuote) name.remove_suffix(1);
  return name;
}

// Inline into the check, which then keeps the fields in registers.
[[gnu::always_inline]] inline MsgAreaFields splitFields(std::string_view rawLine) {
  const char* const begin = rawLine.data();
  const char* const end = begin + rawLine.size();
  auto column = [begin](const char* p) { return static_cast<std::int64_t>(p - begin) + 1; };
  // A word ended by a blank is taken with the blanks after it; a word that reaches the end of
  // the line is no field, and nothing is taken.
  auto word = [end](const char*& p) {
    const char* const blank = std::find(p, end, kBlank);
    if (blank == end) return between(p, p);
    const std::string_view taken = between(p, blank);
    p = skipBlanks(blank, end);
    return taken;
  };

  MsgAreaFields fields;
  const char* p = skipBlanks(begin, end);
  word(p);  // the keyword field
  fields.areaColumn = column(p);
  fields.areaNumber = word(p);
  fields.tag = word(p);
  fields.baseColumn = column(p);
  const char* const closing = p != end && *p == kQuote ? std::find(p + 1, end, kQuote) : end;
  if (closing != end) {
    fields.baseField = between(p, closing + 1);
    p = skipBlanks(closing + 1, end);
  } else {
    const char* const blank = std::find(p, end, kBlank);
    fields.baseField = blank == end ? between(p, p) : between(p, blank + 1);
    p = skipBlanks(p + fields.baseField.size(), end);
  }
  fields.rest = between(p, end);
  return fields;
}
}  // namespace

MsgAreaFields splitMsgAreaLine(std::string_view rawLine) { return splitFields(rawLine); }

void checkMsgAreaLine(CheckContext& context, const Line& line) {
  auto report = [&](ReportKind kind, std::int64_t column) {
    return lineReport(line, kind, column);
  };
  auto columnOf = [raw = line.raw()](std::string_view part) {
    return static_cast<std::int64_t>(part.data() - raw.data()) + 1;
  };
  const MsgAreaFields fields = splitFields(line.raw());

  const std::string_view areaNumber = fields.areaNumber;
  if (areaNumber.empty())
    context.reporter.report(report(ReportKind::kMissingAreaNumber, fields.areaColumn));

  if (const EarlierLines earlier = context.areaTable.hold(areaNumber, line.number);
      earlier.first != 0) {
    Report r = report(ReportKind::kDuplicateAreaNumber, fields.areaColumn);
    r.value = areaNumber;
    r.earlierLine = earlier.first;
    r.moreEarlierLines = earlier.more;
    context.reporter.report(r);
  }

  const std::string_view tag = fields.tag;
  if (tag.size() > kTagLimit) {
    // The echo line's blank and 12 characters of the tag put the caret under its 13th.
    const std::int64_t caretBlanks = static_cast<std::int64_t>(kTagLimit) + tagPosition(line, tag);
    context.reporter.report(report(ReportKind::kLongMessageTag, caretBlanks));
  }

  const std::string_view baseField = fields.baseField;
  if (baseField.empty() || baseField.front() != kQuote) {
    context.reporter.report(report(ReportKind::kUnquotedMessageBase, fields.baseColumn));
  }

  const std::string_view boardName = boardNameOf(baseField);
  if (!boardName.empty() && !context.hostBoards.holds(boardName)) {
    Report r = report(ReportKind::kBoardNotFound, columnOf(boardName));
    r.value = boardName;
    context.reporter.report(r);
  }

  const std::string_view rest = fields.rest;
  if (!rest.empty()) {
    const std::size_t surplus = surplusAfterTrailingField(rest);
    if (surplus != std::string_view::npos) {
      context.reporter.report(report(ReportKind::kSurplusText, columnOf(rest.substr(surplus))));
    }
  }

  const std::string_view trimmedName = trimQuotes(boardName);
  if (trimmedName.size() > kBoardNameLimit) {
    Report r = report(ReportKind::kLongBoardName, columnOf(boardName));
    r.count = static_cast<std::int64_t>(trimmedName.size());
    context.reporter.report(r);
  }
}

}  // namespace zovida
