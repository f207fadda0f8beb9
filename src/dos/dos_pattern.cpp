#include "dos/dos_pattern.h"

#include "base/text.h"

namespace zovida {
namespace {

constexpr std::size_t kWordBits = 64;
constexpr std::size_t kBytes = 256;

std::size_t wordsFor(std::size_t bits) { return (bits + kWordBits - 1) / kWordBits; }

}  // namespace

DosPattern::DosPattern(std::string_view pattern) : matchesEverything_(pattern == "*.*") {
  Part part;
  for (const char c : pattern) {
    if (c == '*') {
      if (!pattern_.empty() && pattern_.back() == '*') continue;
      part.size = pattern_.size() - part.at;
      parts_.push_back(part);
      pattern_ += '*';
      part.at = pattern_.size();
      continue;
    }
    pattern_ += static_cast<char>(upperCaseByte(static_cast<unsigned char>(c)));
    ++characters_;
  }
  part.size = pattern_.size() - part.at;
  parts_.push_back(part);
  masks_.resize(parts_.size());
}

bool DosPattern::matchesAt(const Part& part, std::string_view name, std::size_t at) const {
  for (std::size_t i = 0; i < part.size; ++i) {
    const char p = pattern_[part.at + i];
    if (p != '?' &&
        static_cast<unsigned char>(p) != upperCaseByte(static_cast<unsigned char>(name[at + i]))) {
      return false;
    }
  }
  return true;
}

const std::vector<std::uint64_t>& DosPattern::masksOf(std::size_t i) const {
  std::vector<std::uint64_t>& masks = masks_[i];
  if (!masks.empty()) return masks;
  const Part& part = parts_[i];
  const std::size_t words = wordsFor(part.size);
  // By upper-cased byte first, then spread to every byte that upper-cases to it.
  std::vector<std::uint64_t> byUpper((kBytes + 1) * words, 0);
  const std::size_t anyByte = kBytes;  // the row of "?"
  for (std::size_t bit = 0; bit < part.size; ++bit) {
    const auto p = static_cast<unsigned char>(pattern_[part.at + bit]);
    const std::size_t row = p == '?' ? anyByte : p;
    byUpper[row * words + bit / kWordBits] |= std::uint64_t{1} << (bit % kWordBits);
  }
  masks.resize(kBytes * words);
  for (std::size_t byte = 0; byte < kBytes; ++byte) {
    const std::size_t upper = upperCaseByte(static_cast<unsigned char>(byte));
    for (std::size_t w = 0; w < words; ++w) {
      masks[byte * words + w] = byUpper[upper * words + w] | byUpper[anyByte * words + w];
    }
  }
  return masks;
}

std::size_t DosPattern::endOfFirstMatch(std::size_t i, std::string_view name, std::size_t from,
                                        std::size_t to) const {
  // Shift-and: bit j of the state is set while the last j + 1 bytes match the part's first j + 1.
  const std::vector<std::uint64_t>& masks = masksOf(i);
  const std::size_t size = parts_[i].size;
  const std::size_t words = wordsFor(size);
  const std::uint64_t last = std::uint64_t{1} << ((size - 1) % kWordBits);
  state_.assign(words, 0);
  for (std::size_t at = from; at < to; ++at) {
    const std::uint64_t* row = &masks[static_cast<unsigned char>(name[at]) * words];
    std::uint64_t carry = 1;
    for (std::size_t w = 0; w < words; ++w) {
      const std::uint64_t out = state_[w] >> (kWordBits - 1);
      state_[w] = ((state_[w] << 1) | carry) & row[w];
      carry = out;
    }
    if ((state_[words - 1] & last) != 0) return at + 1;
  }
  return std::string_view::npos;
}

bool DosPattern::matches(std::string_view name) const {
  if (matchesEverything_) return true;
  if (characters_ > name.size()) return false;
  const Part& first = parts_.front();
  if (parts_.size() == 1) return name.size() == first.size && matchesAt(first, name, 0);
  // The first and last parts cannot overlap: together they are no longer than the name.
  const Part& last = parts_.back();
  if (!matchesAt(first, name, 0) || !matchesAt(last, name, name.size() - last.size)) {
    return false;
  }
  std::size_t from = first.size;
  const std::size_t to = name.size() - last.size;
  for (std::size_t i = 1; i + 1 < parts_.size(); ++i) {
    from = endOfFirstMatch(i, name, from, to);
    if (from == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace zovida
