// DOS-style names: splitting a name into drive, folders and last part, and matching one part
// against the name of a directory entry. "\" and "/" both separate parts; a letter followed by
// ":" at the start is a drive. Parts match without regard to letter case (the checker's
// upper-casing rule). In a pattern "*" stands for any run of characters, dots included, and "?"
// for exactly one character; "*.*" matches every name. Nothing here touches a file system.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zovida {

// The folder parts of a name, read from it one at a time as the search goes, so a name of
// millions of parts takes no memory of its own. Empty parts are skipped.
class DosFolders {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(std::string_view text, std::size_t at) : text_(text), at_(at) { settle(); }
    std::string_view operator*() const { return text_.substr(at_, size_); }
    Iterator& operator++() {
      at_ += size_;
      settle();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void settle();  // moves past separators to the next part and measures it

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
  };

  DosFolders() = default;
  explicit DosFolders(std::string_view text) : text_(text) {}
  Iterator begin() const { return Iterator(text_, 0); }
  Iterator end() const { return Iterator(text_, text_.size()); }
  bool empty() const { return begin() == end(); }

 private:
  std::string_view text_;  // the folder parts with their separators
};

// The parts of a name, as views into it: it must outlive them.
struct DosName {
  char drive = 0;          // 'A' to 'Z'; 0 when the name carries no drive
  bool fromRoot = false;   // a separator opens the path (right after the drive, if any)
  DosFolders folders;      // the parts before the last
  std::string_view entry;  // the last part; empty when the name ends in ":" or a separator
  bool anyEntry = false;   // the name ends in ":" or a separator: any entry inside will do
};

DosName parseDosName(std::string_view name);

bool hasWildcard(std::string_view part);

// Returns true iff part is "." or "..", which name folders rather than entries.
bool isDotPart(std::string_view part);

}  // namespace zovida
