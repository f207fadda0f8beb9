// MSGAREA lines: "MSGAREA", an area number, a message tag of at most 12 characters, the message
// base field (a host board name in double quotes, optionally with a "/" and a topic path), and
// at most one further field. The line is taken apart on the raw line, so fields keep their case.
#pragma once

#include "checks/check_context.h"
#include "checks/line.h"

namespace zovida {

void checkMsgAreaLine(CheckContext& context, const Line& line);

}  // namespace zovida
