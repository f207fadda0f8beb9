// Fuzz support: the properties that every whole run of the checker keeps whatever its input, and
// the splitting of an input into parts. A broken property aborts, so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_test_support.h"

namespace zovida::fuzz {

// Aborts, naming what, unless condition holds.
void require(bool condition, const char* what);

// Requires: the run ended by RunEnded with exit code 0, 1 or 2; every snapshot is 25 lines of at
// most 80 glyphs in valid UTF-8 with no control code, with the cursor on the screen; there were
// no more key waits than keys + 1 and no more errors than key waits; the host board list holds
// at most 64 names of at most 16 bytes without trailing blanks.
void requireSoundRun(const harness::RunOutcome& run, std::size_t keyBytes);

// Splits input into parts by the little-endian 16-bit lengths in its first bytes: one length per
// part but the last, which takes the rest. A length beyond what is left takes what is left.
std::vector<std::string_view> splitByLengths(std::string_view input, std::size_t parts);

}  // namespace zovida::fuzz
