#include "checks/identity_keywords.h"

#include "driver/run.h"

namespace zovida {

void checkSysIdLine(Run&) {}
void checkTempDirLine(Run&) {}
void checkNamedFileLine(Run&, std::string_view) {}
void checkNewFilesLine(Run&) {}

}  // namespace zovida
