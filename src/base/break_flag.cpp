#include "base/break_flag.h"

#include <csignal>

namespace zovida {
namespace {
volatile std::sig_atomic_t g_break = 0;
}

void requestBreak() { g_break = 1; }
bool breakRequested() { return g_break != 0; }
void clearBreak() { g_break = 0; }

}  // namespace zovida
