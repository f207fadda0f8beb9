#include "base/checked_write.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "base/run_ended.h"

namespace zovida {
namespace {

[[noreturn]] void endWithOutputFailure(int error) {
  std::string message = "cannot write the output";
  if (error != 0) message.append(": ").append(std::strerror(error));
  throw RunEnded{Ending::kOutputFailure, std::move(message)};
}

}  // namespace

void writeOrEnd(std::FILE* stream, std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
    endWithOutputFailure(errno);
  }
}

void flushOrEnd(std::FILE* stream) {
  errno = 0;
  if (std::fflush(stream) != 0 || std::ferror(stream) != 0) endWithOutputFailure(errno);
}

}  // namespace zovida
