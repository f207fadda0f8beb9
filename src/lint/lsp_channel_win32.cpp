#include <windows.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "lint/lsp_channel.h"

namespace zovida {
namespace {

std::string errorText(DWORD error) { return "Windows error " + std::to_string(error); }

// What the reading thread hands over, kept alive by whichever of the thread and the channel
// ends last.
struct Input {
  HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
  std::mutex mutex;
  std::condition_variable arrived;
  std::condition_variable room;
  std::string pending;  // read, not yet taken (up to kHeld bytes)
  bool ended = false;
  std::optional<std::string> failure;

  static constexpr std::size_t kHeld = std::size_t{1} << 20;

  bool ready() const { return !pending.empty() || ended; }
};

// The reading thread's loop.
void readInto(const std::shared_ptr<Input>& input) {
  std::string buffer(std::size_t{1} << 16, '\0');
  for (;;) {
    DWORD got = 0;
    const bool read = ReadFile(input->handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                               &got, nullptr) != 0;
    const DWORD error = read ? ERROR_SUCCESS : GetLastError();
    std::unique_lock<std::mutex> lock(input->mutex);
    if (read && got > 0) {
      input->room.wait(lock, [&] { return input->pending.size() < Input::kHeld; });
      input->pending.append(buffer.data(), got);
    } else {
      input->ended = true;
      if (!read && error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) {
        input->failure = errorText(error);
      }
    }
    input->arrived.notify_one();
    if (input->ended) return;
  }
}

// Standard input is read by a thread of its own, so that the server can wait for input with a
// time limit whatever the input is: a pipe that cannot be peeked at (wine's pipes from outside
// it), a file or a console. The thread is never joined: it may wait in ReadFile to the end, and
// the process ends with it.
class Win32Channel : public LspChannel {
 public:
  Win32Channel() { std::thread(readInto, input_).detach(); }

  bool waitForInput(std::optional<std::chrono::milliseconds> timeout) override {
    std::unique_lock<std::mutex> lock(input_->mutex);
    const auto ready = [this] { return input_->ready(); };
    if (!timeout) {
      input_->arrived.wait(lock, ready);
      return true;
    }
    return input_->arrived.wait_for(lock, *timeout, ready);
  }

  std::optional<std::size_t> read(char* buffer, std::size_t size) override {
    std::unique_lock<std::mutex> lock(input_->mutex);
    input_->arrived.wait(lock, [this] { return input_->ready(); });
    if (input_->pending.empty()) {
      if (!input_->failure) return 0;
      problem_ = *input_->failure;
      return std::nullopt;
    }
    const std::size_t count = std::min(size, input_->pending.size());
    input_->pending.copy(buffer, count);
    input_->pending.erase(0, count);
    input_->room.notify_one();
    return count;
  }

  bool write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD wrote = 0;
      const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
      if (!WriteFile(output_, bytes.data(), size, &wrote, nullptr) || wrote == 0) {
        problem_ = errorText(GetLastError());
        return false;
      }
      bytes.remove_prefix(wrote);
    }
    return true;
  }

  std::string problem() const override { return problem_; }

 private:
  std::shared_ptr<Input> input_ = std::make_shared<Input>();
  HANDLE output_ = GetStdHandle(STD_OUTPUT_HANDLE);
  std::string problem_;
};

}  // namespace

std::unique_ptr<LspChannel> standardChannel() { return std::make_unique<Win32Channel>(); }

}  // namespace zovida
