// The identity, limit and path keywords: the SYSID value must fit in 8 characters; the
// temporary directory, the welcome, goodbye, news and bulletin files and the NEWFILES file must
// exist. The other seven keywords of the group are accepted without a check.
#pragma once

#include <string_view>

namespace zovida {

class Run;

void checkSysIdLine(Run& run);
void checkTempDirLine(Run& run);
// label: "Welcome file ", "Goodbye file ", "News file " or "Bulletin file ".
void checkNamedFileLine(Run& run, std::string_view label);
void checkNewFilesLine(Run& run);

}  // namespace zovida
