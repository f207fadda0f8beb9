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

// The checked tests of the table, grouped by the first byte of their keyword, in table order.
struct ByFirstByte {
  std::array<std::vector<const KeywordTest*>, 256> tests;
  ByFirstByte() {
    for (const KeywordTest& test : kTable) {
      if (test.check != nullptr)
        tests[static_cast<unsigned char>(test.keyword.front())].push_back(&test);
    }
  }
};

}  // namespace

void runKeywordChecks(CheckContext& context, const Line& line) {
  const std::string_view normalized = line.normalized;
  if (normalized.empty()) return;
  static const ByFirstByte index;
  for (const KeywordTest* test : index.tests[static_cast<unsigned char>(normalized.front())]) {
    if (normalized.starts_with(test->keyword)) test->check(context, line);
  }
}

}  // namespace zovida
