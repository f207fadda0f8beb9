#include <cstdio>

#include "base/error_line.h"

namespace zovida {

void writeErrorLine(std::string_view program, std::string_view message) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
               static_cast<int>(message.size()), message.data());
}

}  // namespace zovida
