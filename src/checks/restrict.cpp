#include "checks/restrict.h"

#include "driver/run.h"

namespace zovida {

void checkRestrictLine(Run&) {}
void checkEndRestrictLine(Run&) {}

}  // namespace zovida
