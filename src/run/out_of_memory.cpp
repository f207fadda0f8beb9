#include "run/out_of_memory.h"

#include <cstdint>
#include <string>

namespace zovida {

RunEnded outOfMemory(std::string_view file, std::int64_t line) {
  std::string message = "Not enough memory";
  if (!file.empty()) {
    message += " reading ";
    if (line > 0) message += "line " + std::to_string(line) + " of ";
    message += file;
  }
  return RunEnded{Ending::kOutOfMemory, std::move(message)};
}

}  // namespace zovida
