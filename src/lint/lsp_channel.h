// The language server's connection to its client: standard input and output, as raw bytes.
// One file per system: on a POSIX host poll() waits for input with a time limit; on Windows a
// pipe is watched for bytes the same way, and any other input counts as ready at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zovida {

class LspChannel {
 public:
  virtual ~LspChannel() = default;
  // Returns true iff input (or its end) can be read before timeout passes; waits without a
  // limit when timeout is nothing.
  virtual bool waitForInput(std::optional<std::chrono::milliseconds> timeout) = 0;
  // Reads up to size bytes; returns how many, 0 at the end of the input, nothing when the read
  // fails (problem() then says why).
  virtual std::optional<std::size_t> read(char* buffer, std::size_t size) = 0;
  // Writes all of bytes; returns false when that fails (problem() says why).
  virtual bool write(std::string_view bytes) = 0;
  virtual std::string problem() const = 0;
};

// Standard input and output. A client that has gone away makes a write fail, never ends the
// process by a signal.
std::unique_ptr<LspChannel> standardChannel();

}  // namespace zovida
