#include "lint/lsp_framing.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/text.h"

namespace zovida {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLengthName = "content-length";
// No client sends more than a few short header lines.
constexpr std::size_t kLargestHeader = 4096;

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Where the name Content-Length begins in text, in any letter case, past its first byte; npos
// when nowhere. A body sent without its header runs into the next header's first line: there
// the next message begins.
std::size_t lengthNameAfterStart(std::string_view text) {
  if (text.empty()) return std::string_view::npos;
  const auto found =
      std::search(text.begin() + 1, text.end(), kLengthName.begin(), kLengthName.end(),
                  [](char x, char y) { return asciiLower(x) == y; });
  return found == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(found - text.begin());
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiLower(x) == asciiLower(y);
         });
}

// The value of the Content-Length line of header; empty when it has none.
std::string_view contentLength(std::string_view header) {
  while (!header.empty()) {
    const std::size_t end = std::min(header.find("\r\n"), header.size());
    const std::string_view line = header.substr(0, end);
    header.remove_prefix(std::min(end + 2, header.size()));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (equalsIgnoringAsciiCase(trimBlanks(line.substr(0, colon)), kLengthName)) {
      return trimBlanks(line.substr(colon + 1));
    }
  }
  return {};
}

}  // namespace

void FrameReader::feed(std::string_view bytes) {
  if (skip_ > 0) {
    const std::size_t dropped = std::min(skip_, bytes.size());
    skip_ -= dropped;
    bytes.remove_prefix(dropped);
  }
  // What has been read is given back before the buffer grows, so it holds one message at most.
  if (start_ > 0 && (start_ == buffer_.size() || start_ >= buffer_.size() / 2)) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

FrameReader::Frame FrameReader::next() {
  for (;;) {
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    const std::size_t headerEnd = unread.find(kHeaderEnd);
    if (headerEnd == std::string_view::npos) {
      if (unread.size() <= kLargestHeader) return {};
      // Kept: from a header's name on, or the last bytes, which may be the start of one.
      const std::size_t name = lengthNameAfterStart(unread);
      if (dropBytes(name != std::string_view::npos ? name
                                                   : unread.size() - (kLengthName.size() - 1))) {
        continue;
      }
      return {Kind::kBadHeader, "more than " + std::to_string(kLargestHeader) +
                                    " bytes without a header's end; they are dropped"};
    }
    const std::string_view value = contentLength(unread.substr(0, headerEnd));
    if (const std::size_t name = lengthNameAfterStart(unread.substr(0, headerEnd));
        value.empty() && name != std::string_view::npos) {
      if (dropBytes(name)) continue;
      return {Kind::kBadHeader,
              "bytes before a header (a message without its own?); they are "
              "dropped"};
    }
    dropping_ = false;
    const std::size_t bodyStart = headerEnd + kHeaderEnd.size();
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
      start_ += bodyStart;
      return {Kind::kBadHeader, value.empty()
                                    ? "a header without Content-Length; it is dropped"
                                    : "a Content-Length that is no length; it is dropped"};
    }
    if (length > largestBody_) {
      const std::size_t held = unread.size() - bodyStart;
      skip_ = length - std::min(length, held);
      start_ += bodyStart + std::min(length, held);
      return {Kind::kBadHeader, "a message of " + std::to_string(length) +
                                    " bytes, beyond the largest taken; it is dropped"};
    }
    if (unread.size() - bodyStart < length) return {};
    Frame frame{Kind::kMessage, std::string(unread.substr(bodyStart, length))};
    start_ += bodyStart + length;
    return frame;
  }
}

bool FrameReader::dropBytes(std::size_t count) {
  start_ += count;
  return std::exchange(dropping_, true);
}

std::string frameHeader(std::size_t length) {
  return "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string framed(std::string_view body) {
  std::string message = frameHeader(body.size());
  message.append(body);
  return message;
}

}  // namespace zovida
