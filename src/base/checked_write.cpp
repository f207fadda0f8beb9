#include "base/checked_write.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "base/gone_reader.h"
#include "base/run_ended.h"

namespace zovida {
namespace {

// The cause of the first failed write or flush, so that a later check of a stream whose error
// flag is set still names it. The programs write one stream: standard output.
int firstError = 0;
bool readerGone = false;

void noteFailure(int error) {
  if (firstError != 0) return;
  firstError = error;
  readerGone = failedWriteFoundNoReader();
}

[[noreturn]] void endWithOutputFailure(int error) {
  if (readerGone) throw RunEnded{Ending::kOutputFailure};  // quietly, with no message
  std::string message = "cannot write the output";
  if (error != 0) message.append(": ").append(std::strerror(error));
  throw RunEnded{Ending::kOutputFailure, std::move(message)};
}

}  // namespace

void writeOrEnd(std::FILE* stream, std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
    noteFailure(errno);
    endWithOutputFailure(firstError);
  }
}

void flushOrEnd(std::FILE* stream) {
  flushOrNote(stream);
  if (std::ferror(stream) != 0) endWithOutputFailure(firstError);
}

void flushOrNote(std::FILE* stream) {
  errno = 0;
  if (std::fflush(stream) != 0) noteFailure(errno);
}

}  // namespace zovida
