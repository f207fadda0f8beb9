#include "screen/headless_front_end.h"

#include <cstdio>

#include "keys/memory_keyboard.h"
#include "keys/stream_keyboard.h"

namespace zovida {
namespace {

// Standard input's descriptor, in the C libraries of both systems.
constexpr int kStandardInput = 0;

}  // namespace

int runHeadless(const FrontEndRun& run, bool keysFromInput, SnapshotGlyphs glyphs) {
  SnapshotDisplay display(stdout, glyphs);
  if (!keysFromInput) {
    MemoryKeyboard noKeys;
    return run(noKeys, display);
  }
  StreamKeyboard keys(kStandardInput);
  return run(keys, display);
}

}  // namespace zovida
