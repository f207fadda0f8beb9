#include "checks/msgarea.h"

#include <algorithm>

#include "base/text.h"
#include "checks/line_report.h"

namespace zovida {
namespace {

constexpr std::size_t kTagLimit = 12;
constexpr std::size_t kBoardNameLimit = 25;
constexpr char kQuote = '"';

// The remainder of the line not yet taken apart: a view into the raw line.
class Remainder {
 public:
  explicit Remainder(std::string_view rawLine) : rawLine_(rawLine), rest_(rawLine) {
    dropLeadingBlanks();
  }

  std::string_view text() const { return rest_; }
  // 1-based column in the raw line where the remainder begins.
  long column() const { return columnOf(rest_); }
  long columnOf(std::string_view part) const {
    return static_cast<long>(part.data() - rawLine_.data()) + 1;
  }

  // The text up to and including the first blank; empty when there is no blank.
  std::string_view wordPiece() const {
    const auto blank = rest_.find(kBlank);
    return blank == std::string_view::npos ? std::string_view{} : rest_.substr(0, blank + 1);
  }
  // The word piece without its blank.
  std::string_view word() const {
    const std::string_view piece = wordPiece();
    return piece.substr(0, piece.empty() ? 0 : piece.size() - 1);
  }
  // Deletes field's length from the front, then the blanks that lead what is left.
  void take(std::string_view field) {
    rest_.remove_prefix(field.size());
    dropLeadingBlanks();
  }

 private:
  // Keeps the view's place in the raw line even when nothing is left.
  void dropLeadingBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlank), rest_.size()));
  }

  std::string_view rawLine_;
  std::string_view rest_;
};

// The 1-based position of the upper-cased tag's first occurrence in the upper-cased raw line.
// Both are already in the normalized line, which is the upper-cased raw line without its
// leading and trailing blanks, and a tag holds no blank: so no copy of either is made.
long tagPosition(const Line& line, std::string_view tag) {
  const std::string_view raw = line.raw();
  const std::size_t leadingBlanks = raw.size() - trimLeadingBlanks(raw).size();
  const std::size_t tagAt = static_cast<std::size_t>(tag.data() - raw.data());
  const std::string_view normalized = line.normalized();
  const std::string_view upperTag = normalized.substr(tagAt - leadingBlanks, tag.size());
  return static_cast<long>(normalized.find(upperTag) + leadingBlanks) + 1;
}

// The message base field: a quoted text through its closing quote, or else the word piece
// (an opening quote without a closing one included).
std::string_view messageBaseField(const Remainder& remainder) {
  const std::string_view rest = remainder.text();
  if (!rest.empty() && rest.front() == kQuote) {
    const auto closing = rest.find(kQuote, 1);
    if (closing != std::string_view::npos) return rest.substr(0, closing + 1);
  }
  return remainder.wordPiece();
}

// The board name: the text between the quotes (an unquoted field as it is), up to a "/".
std::string_view boardNameOf(std::string_view field) {
  std::string_view name = field;
  if (!name.empty() && name.front() == kQuote) name = name.substr(1, name.size() - 2);
  return name.substr(0, name.find('/'));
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

}  // namespace

void checkMsgAreaLine(CheckContext& context, const Line& line) {
  const std::string_view rawLine = line.raw();
  auto report = [&](ReportKind kind, long column) { return lineReport(line, kind, column); };

  Remainder remainder(rawLine);
  remainder.take(remainder.wordPiece());

  const std::string_view areaNumber = remainder.word();
  const long areaColumn = remainder.column();
  remainder.take(areaNumber);
  if (areaNumber.empty())
    context.reporter.report(report(ReportKind::kMissingAreaNumber, areaColumn));

  if (const EarlierLines earlier = context.areaTable.hold(areaNumber, line.number);
      earlier.first != 0) {
    Report r = report(ReportKind::kDuplicateAreaNumber, areaColumn);
    r.value = areaNumber;
    r.earlierLine = earlier.first;
    r.moreEarlierLines = earlier.more;
    context.reporter.report(r);
  }

  const std::string_view tag = remainder.word();
  if (tag.size() > kTagLimit) {
    // The echo line's blank and 12 characters of the tag put the caret under its 13th.
    const long caretBlanks = static_cast<long>(kTagLimit) + tagPosition(line, tag);
    context.reporter.report(report(ReportKind::kLongMessageTag, caretBlanks));
  }
  remainder.take(tag);

  const std::string_view baseField = messageBaseField(remainder);
  if (baseField.empty() || baseField.front() != kQuote) {
    context.reporter.report(report(ReportKind::kUnquotedMessageBase, remainder.column()));
  }
  remainder.take(baseField);

  const std::string_view boardName = boardNameOf(baseField);
  if (!boardName.empty() && !context.hostBoards.holds(boardName)) {
    Report r = report(ReportKind::kBoardNotFound, remainder.columnOf(boardName));
    r.value = boardName;
    context.reporter.report(r);
  }

  const std::string_view rest = remainder.text();
  if (!rest.empty()) {
    const std::size_t surplus = surplusAfterTrailingField(rest);
    if (surplus != std::string_view::npos) {
      context.reporter.report(
          report(ReportKind::kSurplusText, remainder.columnOf(rest.substr(surplus))));
    }
  }

  const std::string_view trimmedName = trimQuotes(boardName);
  if (trimmedName.size() > kBoardNameLimit) {
    Report r = report(ReportKind::kLongBoardName, remainder.columnOf(boardName));
    r.count = static_cast<long>(trimmedName.size());
    context.reporter.report(r);
  }
}

}  // namespace zovida
