// MSGAREA lines: "MSGAREA", an area number, a message tag of at most 12 characters, the message
// base field (a host board name in double quotes, optionally with a "/" and a topic path), and
// at most one further field. The line is taken apart on the raw line, so fields keep their case.
#pragma once

#include <cstdint>
#include <string_view>

#include "checks/check_context.h"
#include "checks/line.h"

namespace zovida {

// The fields of a MSGAREA line, views into the raw line. Each field is taken from what is left
// after the one before and the blanks that follow it: the keyword field and the area number and
// the tag are words ended by a blank (empty where no blank follows); the message base field is a
// quoted text through its closing quote, or else a word with the blank that ends it.
struct MsgAreaFields {
  std::string_view areaNumber;
  std::int64_t areaColumn = 0;  // 1-based, in the raw line: where the area number is looked for
  std::string_view tag;
  std::string_view baseField;
  std::int64_t baseColumn = 0;  // where the message base field is looked for
  std::string_view rest;  // what follows the base field and its blanks; placed even when empty
};

MsgAreaFields splitMsgAreaLine(std::string_view rawLine);

void checkMsgAreaLine(CheckContext& context, const Line& line);

}  // namespace zovida
