// RESTRICT block nesting: blocks do not nest. The restrict depth (-1, 0 or +1 from a start of 0)
// is kept over the whole run; the end of run warns about a block left open or a surplus
// ENDRESTRICT.
#pragma once

namespace zovida {

class Run;

void checkRestrictLine(Run& run);
void checkEndRestrictLine(Run& run);

}  // namespace zovida
