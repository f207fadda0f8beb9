#include "checks/msgarea.h"

#include "driver/run.h"

namespace zovida {

void checkMsgAreaLine(Run&) {}

}  // namespace zovida
