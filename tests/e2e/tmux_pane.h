// TmuxPane: the real binary in a terminal: one window of a private tmux server (its own socket,
// no configuration file), driven by keys and read back as whole screens.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "files/shell_test_support.h"

namespace zovida::e2e {

using harness::commandOutput;
using harness::shellQuoted;

inline bool tmuxAvailable() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

class TmuxPane {
 public:
  // Starts command (a shell command line) in a new detached session of width x height; throws
  // with tmux's message when it cannot.
  explicit TmuxPane(const std::string& command, int width = 80, int height = 25)
      : socket_("zovida-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(next())) {
    int status = 0;
    const std::string output = tmux("new-session -d -x " + std::to_string(width) + " -y " +
                                        std::to_string(height) + " " + shellQuoted(command),
                                    &status);
    if (status != 0) throw std::runtime_error("tmux cannot start a session: " + output);
  }
  ~TmuxPane() { tmux("kill-server"); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Sends tmux key names ("Escape", "Up", "C-c", "c").
  void sendKeys(const std::string& keys) { tmux("send-keys " + keys); }
  // The visible screen: one line per row, trailing blanks removed, each ended by "\n".
  std::string capture() const { return tmux("capture-pane -p"); }
  // Runs a tmux command against this server and returns its output.
  std::string tmux(const std::string& arguments, int* exitCode = nullptr) const {
    return commandOutput("tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>&1", exitCode);
  }
  // Polls the screen until done(screen) holds or a generous timeout passes; returns the last
  // screen seen.
  std::string waitUntil(const std::function<bool(const std::string&)>& done) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string screen = capture();
    while (!done(screen) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      screen = capture();
    }
    return screen;
  }
  std::string waitFor(const std::string& text) const {
    return waitUntil(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
  }

 private:
  static int next() {
    static int count = 0;
    return ++count;
  }

  std::string socket_;
};

}  // namespace zovida::e2e
