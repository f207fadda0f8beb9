#include "run/keyword_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "base/byte_words.h"
#include "checks/identity_keywords.h"
#include "checks/line.h"
#include "checks/msgarea.h"
#include "checks/restrict.h"

namespace zovida {
namespace {

struct KeywordTest {
  std::string_view keyword;
  void (*check)(CheckContext&, const Line&);  // nullptr: the keyword is accepted without a check
};

template <const char* Label>
void checkLabelledFile(CheckContext& context, const Line& line) {
  checkNamedFileLine(context, line, Label);
}

constexpr char kWelcome[] = "Welcome file ";
constexpr char kGoodbye[] = "Goodbye file ";
constexpr char kNews[] = "News file ";
constexpr char kBulletin[] = "Bulletin file ";

constexpr KeywordTest kTable[] = {
    {"RESTRICT", checkRestrictLine},
    {"ENDRESTRICT", checkEndRestrictLine},
    {"SYSNAME", nullptr},
    {"SYSLOCATION", nullptr},
    {"SYSPHONE", nullptr},
    {"SYSID", checkSysIdLine},
    {"SYSOP", nullptr},
    {"TEMPDIR", checkTempDirLine},
    {"MAXLIMIT", nullptr},
    {"AREALIMIT", nullptr},
    {"WELCOMEFILE", checkLabelledFile<kWelcome>},
    {"GOODBYE", checkLabelledFile<kGoodbye>},
    {"NEWS", checkLabelledFile<kNews>},
    {"BULLETIN", checkLabelledFile<kBulletin>},
    {"SERVICE", nullptr},
    {"NEWFILES", checkNewFilesLine},
    {"MSGAREA", checkMsgAreaLine},
};

constexpr auto kKeywords = [] {
  std::array<std::string_view, std::size(kTable)> keywords{};
  for (std::size_t i = 0; i < keywords.size(); ++i) keywords[i] = kTable[i].keyword;
  return keywords;
}();

// So a line matches at most one test, and running only that one runs every test.
static_assert([] {
  for (std::string_view a : kKeywords) {
    for (std::string_view b : kKeywords) {
      if (a != b && b.starts_with(a)) return false;
    }
  }
  return true;
}());

// A keyword's bytes as two words (as the first 16 bytes of a line are loaded), zero beyond its
// length, and the masks of its length. Keywords hold no zero byte, so the first 16 bytes of a
// line, zero beyond its end, agree with a keyword under its masks iff the line begins with it.
constexpr std::size_t kPackedBytes = 16;
// The line loop tells keywords from the line's keyword head, which may end in blanks.
static_assert(kPackedBytes <= Line::kHeadBytes);
static_assert(std::ranges::none_of(kKeywords, [](auto k) { return k.find(kBlank) != k.npos; }));
using Words = std::array<std::uint64_t, 2>;

struct PackedKeyword {
  Words words{};
  Words masks{};
};

constexpr auto kPacked = [] {
  std::array<PackedKeyword, std::size(kTable)> packed{};
  for (std::size_t i = 0; i < packed.size(); ++i) {
    std::array<char, kPackedBytes> bytes{};
    std::array<unsigned char, kPackedBytes> mask{};
    const std::string_view keyword = kTable[i].keyword;
    for (std::size_t b = 0; b < keyword.size(); ++b) {
      bytes[b] = keyword[b];
      mask[b] = 0xFF;
    }
    packed[i] = {std::bit_cast<Words>(bytes), std::bit_cast<Words>(mask)};
  }
  return packed;
}();
static_assert(std::ranges::all_of(kKeywords, [](auto k) { return k.size() <= kPackedBytes; }));

// Every keyword has at least 4 bytes, and no two share both their first and their fourth byte:
// those two bytes pick the one keyword a line can begin with, through a table without
// collisions (found at compile time; a keyword added against the rule stops the build), and one
// comparison tells whether it does.
constexpr std::size_t kShortestKeyword = 4;
static_assert(std::ranges::all_of(kKeywords, [](auto k) { return k.size() >= kShortestKeyword; }));

constexpr std::size_t kSlots = 64;

constexpr std::size_t slotOf(unsigned first, unsigned fourth, unsigned multiplier) {
  return (first * multiplier + fourth) % kSlots;
}

struct KeywordSlots {
  unsigned multiplier = 0;
  std::array<std::int8_t, kSlots> keyword{};  // the keyword's place in the table, or -1
};

constexpr KeywordSlots kSlotsByBytes = [] {
  for (unsigned multiplier = 1;; ++multiplier) {
    KeywordSlots slots{multiplier, {}};
    slots.keyword.fill(-1);
    bool collides = false;
    for (std::size_t i = 0; i < kKeywords.size() && !collides; ++i) {
      const auto first = static_cast<unsigned char>(kKeywords[i][0]);
      const auto fourth = static_cast<unsigned char>(kKeywords[i][3]);
      std::int8_t& slot = slots.keyword[slotOf(first, fourth, multiplier)];
      collides = slot >= 0;
      slot = static_cast<std::int8_t>(i);
    }
    if (!collides) return slots;
  }
}();

}  // namespace

std::span<const std::string_view> keywords() { return kKeywords; }

int matchingKeyword(std::string_view normalized) {
  if (normalized.size() < kShortestKeyword) return -1;
  // Most lines are longer than the longest keyword; a shorter one is loaded by fixed-size loads
  // too.
  const Words head =
      sixteenBytesAsWords(normalized.data(), std::min(normalized.size(), kPackedBytes));
  const auto first = static_cast<unsigned char>(normalized[0]);
  const auto fourth = static_cast<unsigned char>(normalized[3]);
  const int candidate = kSlotsByBytes.keyword[slotOf(first, fourth, kSlotsByBytes.multiplier)];
  if (candidate < 0) return -1;
  const PackedKeyword& keyword = kPacked[static_cast<std::size_t>(candidate)];
  const bool begins = (head[0] & keyword.masks[0]) == keyword.words[0] &&
                      (head[1] & keyword.masks[1]) == keyword.words[1];
  return begins ? candidate : -1;
}

bool runKeywordChecks(CheckContext& context, const Line& line) {
  const int matched = matchingKeyword(line.keywordHead());
  if (matched < 0) return false;
  if (const auto check = kTable[static_cast<std::size_t>(matched)].check) check(context, line);
  return true;
}

}  // namespace zovida
