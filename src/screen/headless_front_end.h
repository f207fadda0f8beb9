// The headless front end, for an output that is no terminal or console, or one that cannot be
// driven: the run's screens go to standard output as snapshots (screen/headless.h).
#pragma once

#include "screen/front_end.h"
#include "screen/headless.h"

namespace zovida {

// Calls run with snapshots to standard output and returns its result. keysFromInput: keys come
// from standard input (each byte a key, all typed ahead); otherwise, for an input that is a
// terminal or console, there are none, so a headless run never waits on a person.
int runHeadless(const FrontEndRun& run, bool keysFromInput,
                SnapshotGlyphs glyphs = SnapshotGlyphs::kUtf8);

}  // namespace zovida
