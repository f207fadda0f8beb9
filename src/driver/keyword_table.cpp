#include "driver/keyword_table.h"

#include "checks/identity_keywords.h"
#include "checks/msgarea.h"
#include "checks/restrict.h"

namespace zovida {
namespace {

template <const char* Label>
void checkLabelledFile(Run& run) {
  checkNamedFileLine(run, Label);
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

}  // namespace

std::span<const KeywordTest> keywordTable() { return kTable; }

}  // namespace zovida
