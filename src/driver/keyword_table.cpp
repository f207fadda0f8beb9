#include "driver/keyword_table.h"

#include <array>
#include <vector>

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

// The tests of the table, grouped by the first byte of their keyword, in table order.
struct ByFirstByte {
  std::array<std::vector<const KeywordTest*>, 256> tests;
  ByFirstByte() {
    for (const KeywordTest& test : kTable) {
      tests[static_cast<unsigned char>(test.keyword.front())].push_back(&test);
    }
  }
};

constexpr auto kKeywords = [] {
  std::array<std::string_view, std::size(kTable)> keywords{};
  for (std::size_t i = 0; i < keywords.size(); ++i) keywords[i] = kTable[i].keyword;
  return keywords;
}();

}  // namespace

std::span<const std::string_view> keywords() { return kKeywords; }

bool runKeywordChecks(CheckContext& context, const Line& line) {
  const std::string_view normalized = line.normalized;
  if (normalized.empty()) return false;
  static const ByFirstByte index;
  bool matched = false;
  for (const KeywordTest* test : index.tests[static_cast<unsigned char>(normalized.front())]) {
    if (!normalized.starts_with(test->keyword)) continue;
    matched = true;
    if (test->check != nullptr) test->check(context, line);
  }
  return matched;
}

}  // namespace zovida
