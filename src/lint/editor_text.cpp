#include "lint/editor_text.h"

#include "base/code_page_437.h"
#include "base/utf8.h"

namespace zovida {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
unsigned char codePage437Of(char32_t codePoint) {
  unsigned char byte = 0;
  return codePage437Byte(codePoint, byte) ? byte : static_cast<unsigned char>(kNoCodePage437Char);
}

}  // namespace

EditorText::EditorText(std::string text) : text_(std::move(text)) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < text_.size(); ++at) {
    const char byte = text_[at];
    if (byte != kCr && byte != kLf) continue;
    starts_.push_back(start);
    ends_.push_back(at);
    if (byte == kCr && at + 1 < text_.size() && text_[at + 1] == kLf) {
      ++at;
    } else if (byte == kLf) {
      loneLf_ = true;
    }
    start = at + 1;
  }
  starts_.push_back(start);
  ends_.push_back(text_.size());
}

std::string_view EditorText::line(std::size_t line) const {
  return std::string_view(text_).substr(starts_[line], ends_[line] - starts_[line]);
}

std::string EditorText::controlFileBytes() const {
  std::string bytes;
  bytes.reserve(text_.size() + 2 * lineCount());
  for (std::size_t n = 0; n < lineCount(); ++n) {
    const std::string_view text = line(n);
    const bool last = n + 1 == lineCount();
    if (last && text.empty()) break;  // the line end before it ended the file
    for (std::size_t at = 0; at < text.size();) {
      const Utf8Char c = utf8CharAt(text, at);
      bytes += static_cast<char>(codePage437Of(c.codePoint));
      at += c.size;
    }
    if (!last) bytes.append("\r\n");
  }
  return bytes;
}

std::string EditorText::withCrLf() const {
  std::string text;
  text.reserve(text_.size() + lineCount());
  for (std::size_t n = 0; n < lineCount(); ++n) {
    text += line(n);
    if (n + 1 < lineCount()) text.append("\r\n");
  }
  return text;
}

std::size_t editorColumn(std::string_view line, std::size_t characters, PositionEncoding encoding) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < line.size() && characters > 0; --characters) {
    const Utf8Char c = utf8CharAt(line, at);
    at += c.size;
    units += encoding == PositionEncoding::kUtf8 ? c.size : (c.codePoint > 0xFFFF ? 2 : 1);
  }
  return units;
}

}  // namespace zovida
