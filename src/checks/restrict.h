// RESTRICT block nesting: blocks do not nest. The restrict depth (-1, 0 or +1 from a start of 0)
// is kept over the whole run in the check context; at the end of the run a block left open or a
// surplus ENDRESTRICT gives a warning.
#pragma once

#include "checks/check_context.h"
#include "checks/line.h"

namespace zovida {

void checkRestrictLine(CheckContext& context, const Line& line);
void checkEndRestrictLine(CheckContext& context, const Line& line);

// The end-of-run warning for the final restrict depth, if any, placed at lastLine.
void warnUnbalancedBlocks(CheckContext& context, const Line& lastLine);

}  // namespace zovida
