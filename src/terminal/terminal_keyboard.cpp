#include "terminal/terminal_keyboard.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "base/ending_request.h"
#include "base/ending_signals.h"

namespace zovida {
namespace {

// A file description of the terminal's own, so that O_ASYNC and O_NONBLOCK do not reach the
// shell's; -1 when the terminal cannot be opened so.
int openTerminalAgain() {
  const char* name = ::ttyname(STDIN_FILENO);
  if (name == nullptr) return -1;
  const int fd = ::open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fcntl(fd, F_SETOWN, ::getpid()) != 0 ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_ASYNC) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(TerminalSession& session)
    : session_(session), fd_(openTerminalAgain()), ownFd_(fd_ >= 0) {
  if (!ownFd_) {
    fd_ = STDIN_FILENO;
    TerminalSignals::setInputAlwaysArrived();
  }
}

TerminalKeyboard::~TerminalKeyboard() {
  if (ownFd_) ::close(fd_);
}

std::optional<Key> TerminalKeyboard::wait() {
  for (;;) {
    session_.serviceSignals();
    if (endingRequested()) return std::nullopt;
    if (auto key = take()) return key;
    if (!queued_.empty()) continue;  // a signal's keystroke: served above, then the keys after it
    if (hungUp_ || !awaitInput(-1)) return std::nullopt;
    readArrived();
  }
}

std::optional<Key> TerminalKeyboard::take() {
  if (TerminalSignals::inputArrived()) readArrived();
  if (queued_.empty()) return std::nullopt;
  const DecodedKey decoded = decodeNext();
  queued_.take(decoded.length);
  // The signal is served before a later key is taken, as a terminal's comes before the keys
  // typed after it.
  if (decoded.reportedCharacter && signalledAsTheTerminalWould(decoded.key)) return std::nullopt;
  return decoded.key;
}

DecodedKey TerminalKeyboard::decodeNext() {
  auto decoded = decodeWaiting(false);
  if (!decoded) {
    // The start of a key: the rest follows at once if it comes at all.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(get_escdelay());
    while (!decoded) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      const bool more =
          left.count() > 0 && !endingRequested() && awaitInput(static_cast<int>(left.count()));
      if (more) readArrived();
      decoded = decodeWaiting(!more);
    }
  }
  return *decoded;
}

std::optional<DecodedKey> TerminalKeyboard::decodeWaiting(bool complete) const {
  // Two ESCs that came one by one were typed so: the first is ESC, with no wait for more.
  if (queued_.waiting().starts_with("\x1b\x1b") && !queued_.inOneRead(2)) {
    return DecodedKey{Key::plain(kEscape), 1};
  }
  return decodeKey(queued_.waiting(), complete, session_.utf8());
}

bool TerminalKeyboard::signalledAsTheTerminalWould(Key key) const {
  termios modes{};
  if (key.extended || ::tcgetattr(fd_, &modes) != 0 || (modes.c_lflag & ISIG) == 0) return false;
  const auto is = [&](int which) {
    return modes.c_cc[which] != _POSIX_VDISABLE && modes.c_cc[which] == key.code;
  };
  const int signal = is(VINTR) ? SIGINT : is(VQUIT) ? SIGQUIT : is(VSUSP) ? SIGTSTP : 0;
  if (signal == 0) return false;
  const pid_t group = ::tcgetpgrp(fd_);
  if (group <= 0 || ::kill(-group, signal) != 0) ::raise(signal);
  return true;
}

void TerminalKeyboard::readArrived() {
  TerminalSignals::clearInputArrived();
  char buffer[256];
  for (;;) {
    pollfd input = {fd_, POLLIN, 0};
    const int ready = ::poll(&input, 1, 0);
    if (ready < 0 && errno == EINTR) continue;  // the input must still be read: no SIGIO comes
    if (ready <= 0) return;
    if ((input.revents & POLLIN) == 0) {
      hungUp_ = (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
      return;
    }
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0 || errno != EAGAIN) hungUp_ = true;
      return;
    }
    queued_.add(std::string_view(buffer, static_cast<std::size_t>(got)));
    if (static_cast<std::size_t>(got) < sizeof buffer) return;
  }
}

bool TerminalKeyboard::awaitInput(int timeoutMs) {
  const int wake = EndingSignals::wakeFd();
  pollfd waits[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
  const int ready = ::poll(waits, wake >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0) return errno == EINTR;  // a signal: look again
  if (ready == 0) return false;
  if (waits[1].revents != 0) EndingSignals::drainWake();
  if ((waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
      (waits[0].revents & POLLIN) == 0) {
    hungUp_ = true;
    return false;
  }
  return true;
}

}  // namespace zovida
