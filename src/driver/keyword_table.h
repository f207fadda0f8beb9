// The keyword table: the 17 keyword tests in their fixed order. A test matches when the
// normalized line begins with the keyword (any letter case, since the line is upper-cased; no
// word boundary needed). Every test runs on every line; no keyword is a prefix of another.
#pragma once

#include <span>
#include <string_view>

#include "checks/check_context.h"
#include "checks/line.h"

namespace zovida {

// Runs, in table order, the check of every test that matches line's normalized line. Only tests
// whose keyword begins with the line's first byte are tried, so a line costs a few comparisons.
// Returns true iff a test matched, one of an accepted keyword included.
bool runKeywordChecks(CheckContext& context, const Line& line);

// The keywords of the table, in table order.
std::span<const std::string_view> keywords();

}  // namespace zovida
