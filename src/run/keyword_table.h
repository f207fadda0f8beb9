// The keyword table: the 17 keyword tests in their fixed order. A test matches when the
// normalized line begins with the keyword (any letter case, since the line is upper-cased; no
// word boundary needed). Every test runs on every line; no keyword is a prefix of another.
#pragma once

#include <span>
#include <string_view>

#include "checks/check_context.h"
#include "checks/line.h"

namespace zovida {

// Runs, in table order, the check of every test that matches line's normalized line (one at most,
// as no keyword is a prefix of another). Returns true iff a test matched, one of an accepted
// keyword included.
bool runKeywordChecks(CheckContext& context, const Line& line);

// Returns the place in keywords() of the keyword that normalized begins with, or -1. The line's
// first and fourth bytes pick the one keyword it may begin with; two word comparisons decide.
int matchingKeyword(std::string_view normalized);

// The keywords of the table, in table order.
std::span<const std::string_view> keywords();

}  // namespace zovida
