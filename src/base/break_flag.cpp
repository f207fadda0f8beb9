#include "base/break_flag.h"

namespace zovida {

namespace internal {
volatile std::sig_atomic_t breakFlag = 0;
}  // namespace internal

void requestBreak() { internal::breakFlag = 1; }
void clearBreak() { internal::breakFlag = 0; }

}  // namespace zovida
