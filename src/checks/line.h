// Line: the current line of the control file as the checks see it. The views point into the
// line loop's buffers and stay valid until the loop reads the next line.
//
// The normalized line is made when it is first asked for: a MSGAREA line, most of a file, is
// told apart by its keyword head alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/byte_words.h"
#include "base/text.h"

namespace zovida {

class Line {
 public:
  static constexpr std::size_t kHeadBytes = 16;

  Line() = default;
  Line(std::int64_t lineNumber, std::string_view raw) : number(lineNumber) { read(raw); }

  // raw, every TAB already turned into a blank, becomes the line; holdsLf tells whether it holds
  // an LF, which the reader knows without a search of the line.
  void read(std::string_view raw, bool holdsLf) {
    raw_ = raw;
    holdsLf_ = holdsLf;
    std::size_t blanks = 0;
    while (blanks < raw.size() && raw[blanks] == kBlank) ++blanks;
    unindented_ = raw.substr(blanks);
    headSize_ = std::min(unindented_.size(), kHeadBytes);
    upperCaseHead();
    made_ = false;
  }
  void read(std::string_view raw) { read(raw, raw.find(kLf) != std::string_view::npos); }

  // As read, every TAB turned into a blank.
  std::string_view raw() const { return raw_; }
  // Returns true iff the raw line holds an LF.
  bool holdsLf() const { return holdsLf_; }
  // The number of blanks the raw line begins with: the raw column of the normalized line's
  // first byte, less one.
  std::size_t indent() const { return raw_.size() - unindented_.size(); }
  // The raw line trimmed of blanks and upper-cased.
  std::string_view normalized() const {
    if (!made_) makeNormalized();
    // No longer than the head, it is the head's start.
    return {normalizedSize_ <= kHeadBytes ? head_.data() : normalized_.data(), normalizedSize_};
  }
  // The first kHeadBytes bytes of the line after its leading blanks, upper-cased: the normalized
  // line's, but for the blanks that may end a shorter line. A word without blanks (a keyword, or
  // ";") begins it iff it begins the normalized line; it is empty iff that is.
  std::string_view keywordHead() const { return std::string_view(head_.data(), headSize_); }

  std::int64_t number = 0;  // 1-based; empty and comment lines count too

 private:
  // In two words while the head is plain ASCII (beyond headSize_, head_ holds anything).
  void upperCaseHead() {
    auto words = sixteenBytesAsWords(unindented_.data(), headSize_);
    if (((words[0] | words[1]) & kHighBitOfEachByte) != 0) {
      upperCaseInto(unindented_.substr(0, headSize_), head_.data());
      return;
    }
    words = {upperCaseAsciiWord(words[0]), upperCaseAsciiWord(words[1])};
    std::memcpy(head_.data(), words.data(), kHeadBytes);
  }

  void makeNormalized() const {
    std::size_t size = unindented_.size();
    while (size > 0 && unindented_[size - 1] == kBlank) --size;
    normalizedSize_ = size;
    made_ = true;
    if (size <= kHeadBytes) return;
    if (normalized_.size() < size) normalized_.resize(size);  // kept: lines are much alike
    std::memcpy(normalized_.data(), head_.data(), kHeadBytes);
    upperCaseInto(unindented_.substr(kHeadBytes, size - kHeadBytes),
                  normalized_.data() + kHeadBytes);
  }

  static constexpr char kLf = '\n';

  std::string_view raw_;
  bool holdsLf_ = false;
  std::string_view unindented_;
  static_assert(kHeadBytes == 16);
  std::array<char, kHeadBytes> head_{};
  std::size_t headSize_ = 0;
  mutable std::string normalized_;  // the normalized line when longer than the head
  mutable std::size_t normalizedSize_ = 0;
  mutable bool made_ = false;
};

}  // namespace zovida
