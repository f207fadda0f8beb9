#include "driver/keyword_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "checks/identity_keywords.h"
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

// The tests grouped by the first byte of their keyword, in table order within a group: those of
// byte b are order[start[b]] up to order[start[b + 1]].
struct FirstByteIndex {
  std::array<std::uint8_t, std::size(kTable)> order{};
  std::array<std::uint8_t, 257> start{};
};

constexpr FirstByteIndex kByFirstByte = [] {
  FirstByteIndex index;
  std::size_t next = 0;
  for (int byte = 0; byte < 256; ++byte) {
    index.start[byte] = static_cast<std::uint8_t>(next);
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
      if (static_cast<unsigned char>(kTable[i].keyword.front()) == byte) {
        index.order[next++] = static_cast<std::uint8_t>(i);
      }
    }
  }
  index.start[256] = static_cast<std::uint8_t>(next);
  return index;
}();

}  // namespace

std::span<const std::string_view> keywords() { return kKeywords; }

int matchingKeyword(std::string_view normalized) {
  if (normalized.empty()) return -1;
  Words head{};
  // Most lines are longer than the longest keyword: a copy of a fixed size is two loads.
  if (normalized.size() >= kPackedBytes) {
    std::memcpy(head.data(), normalized.data(), kPackedBytes);
  } else {
    std::memcpy(head.data(), normalized.data(), normalized.size());
  }
  const auto first = static_cast<unsigned char>(normalized.front());
  for (std::size_t i = kByFirstByte.start[first]; i < kByFirstByte.start[first + 1]; ++i) {
    const PackedKeyword& keyword = kPacked[kByFirstByte.order[i]];
    if ((head[0] & keyword.masks[0]) == keyword.words[0] &&
        (head[1] & keyword.masks[1]) == keyword.words[1]) {
      return kByFirstByte.order[i];
    }
  }
  return -1;
}

bool runKeywordChecks(CheckContext& context, const Line& line) {
  const int matched = matchingKeyword(line.normalized);
  if (matched < 0) return false;
  if (const auto check = kTable[static_cast<std::size_t>(matched)].check) check(context, line);
  return true;
}

}  // namespace zovida
