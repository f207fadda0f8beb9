#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "lint/lsp_channel.h"

namespace zovida {
namespace {

class PosixChannel : public LspChannel {
 public:
  PosixChannel() { std::signal(SIGPIPE, SIG_IGN); }

  bool waitForInput(std::optional<std::chrono::milliseconds> timeout) override {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int limit = timeout ? static_cast<int>(std::max<long long>(0, timeout->count())) : -1;
    for (;;) {
      const int ready = ::poll(&input, 1, limit);
      if (ready >= 0) return ready > 0;
      // A signal cut the wait short; a poll that fails otherwise leaves the read to tell.
      if (errno != EINTR) return true;
    }
  }

  std::optional<std::size_t> read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno == EINTR) continue;
      problem_ = std::strerror(errno);
      return std::nullopt;
    }
  }

  bool write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t wrote = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        problem_ = std::strerror(errno);
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
  }

  std::string problem() const override { return problem_; }

 private:
  std::string problem_;
};

}  // namespace

std::unique_ptr<LspChannel> standardChannel() { return std::make_unique<PosixChannel>(); }

}  // namespace zovida
