#include "run/file_hints.h"

#include <algorithm>
#include <cstdint>

namespace zovida {
namespace {

constexpr char kLf = '\n';
constexpr std::string_view kFix =
    "give the file CR LF line ends (unix2dos FILE, or sed -i 's/$/\\r/' FILE)";

}  // namespace

void FileHints::findLf(const Line& line) {
  const std::string_view raw = line.raw();
  const std::size_t at = raw.find(kLf);
  const auto lfs = std::count(raw.begin() + static_cast<std::ptrdiff_t>(at), raw.end(), kLf);
  lfLineEnd_ = LfLineEnd{line.number, static_cast<std::int64_t>(at) + 1,
                         static_cast<std::int64_t>(lfs) + (raw.back() == kLf ? 0 : 1)};
}

std::string lfLineEndMessage(const LfLineEnd& found) {
  const std::string seen =
      found.editorLines == 1
          ? "it reads the LF as a character of the line"
          : "it reads the " + std::to_string(found.editorLines) + " lines from here as one line";
  return "line end of LF alone, which the door does not end a line at: " + seen + "; " +
         std::string(kFix);
}

std::string byteOrderMarkMessage() {
  return "the file begins with a UTF-8 byte-order mark, which the door reads as three "
         "characters before the first keyword; save the file without it (sed -i "
         "'1s/^\\xEF\\xBB\\xBF//' FILE)";
}

std::vector<std::string> fileHintLines(const FileHints& hints, std::string_view name) {
  std::vector<std::string> lines;
  const std::string file(name);
  if (hints.byteOrderMark()) lines.push_back(file + ":1: " + byteOrderMarkMessage());
  if (const auto& lf = hints.lfLineEnd()) {
    lines.push_back(file + ":" + std::to_string(lf->line) + ": " + lfLineEndMessage(*lf));
  }
  return lines;
}

}  // namespace zovida
