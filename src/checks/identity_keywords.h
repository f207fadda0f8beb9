// The identity, limit and path keywords: the SYSID value must fit in 8 characters; the
// temporary directory, the welcome, goodbye, news and bulletin files and the NEWFILES file must
// exist. The other seven keywords of the group are accepted without a check.
#pragma once

#include <string_view>

#include "checks/check_context.h"
#include "checks/line.h"

namespace zovida {

void checkSysIdLine(CheckContext& context, const Line& line);
void checkTempDirLine(CheckContext& context, const Line& line);
// label: "Welcome file ", "Goodbye file ", "News file " or "Bulletin file ".
void checkNamedFileLine(CheckContext& context, const Line& line, std::string_view label);
void checkNewFilesLine(CheckContext& context, const Line& line);

}  // namespace zovida
