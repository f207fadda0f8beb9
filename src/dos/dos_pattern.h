// DosPattern: one part of a DOS name made ready to be matched against many entry names, as a
// folder's search does. "*" stands for any run of characters, dots included, and "?" for exactly
// one; "*.*" matches every name; letters match without regard to case (the checker's
// upper-casing rule). Nothing here touches a file system.
//
// The pattern is upper-cased once, its runs of "*" collapsed, and cut into the parts between
// stars. A name matches when the first part matches at its start, the last at its end, and each
// part between is found, leftmost, after the one before (a bit-parallel scan). So matching a name
// of n bytes costs O(n * ceil(k / 64)) for the longest part of k bytes: linear for names of any
// file system's length, whatever the pattern. A pattern with more non-star characters than the
// name has bytes is refused at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

class DosPattern {
 public:
  explicit DosPattern(std::string_view pattern);

  // Returns true iff name matches the pattern.
  bool matches(std::string_view name) const;

 private:
  struct Part {
    std::size_t at = 0;  // in pattern_
    std::size_t size = 0;
  };

  bool matchesAt(const Part& part, std::string_view name, std::size_t at) const;
  // The end of the leftmost match of middle part i inside name[from, to); npos when none.
  std::size_t endOfFirstMatch(std::size_t i, std::string_view name, std::size_t from,
                              std::size_t to) const;
  // For each byte, the bits of part i's positions that accept it; built on first use.
  const std::vector<std::uint64_t>& masksOf(std::size_t i) const;

  bool matchesEverything_ = false;
  std::string pattern_;         // upper-cased, runs of "*" collapsed
  std::vector<Part> parts_;     // the parts between stars: stars + 1 of them, some maybe empty
  std::size_t characters_ = 0;  // the characters that are not stars
  mutable std::vector<std::vector<std::uint64_t>> masks_;
  mutable std::vector<std::uint64_t> state_;
};

}  // namespace zovida
