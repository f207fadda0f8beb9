// The ending of a run that ran out of memory. A failure of the machine is never taken for an
// answer: std::bad_alloc, wherever it is thrown while the checker or the lint reads, becomes
// this one RunEnded, whose message says what was being read, for standard error.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/run_ended.h"

namespace zovida {

// "Not enough memory reading line 12 of ZIB.CTL"; line 0 leaves the line out, and an empty file
// name says no more than "Not enough memory".
RunEnded outOfMemory(std::string_view file, std::int64_t line = 0);

}  // namespace zovida
