#include "terminal/keyboard.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "terminal/keys.h"

namespace zovida {
namespace {

constexpr std::size_t kLongestSequence = 16;

bool isCsiFinal(int code) { return code >= 0x40 && code <= 0x7E; }

}  // namespace

std::optional<Key> TerminalKeyboard::poll() {
  session_.serviceSignals();
  if (!pacer_.due()) return std::nullopt;
  auto key = take();
  // More keys typed ahead may be waiting: the next poll looks again, so each poll takes one, in
  // order, as the keyboard buffer would give them.
  if (key) pacer_.makeDue();
  return key;
}

std::optional<Key> TerminalKeyboard::wait() {
  for (;;) {
    session_.serviceSignals();
    if (auto key = take()) return key;
    pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {session_.wakeFd(), POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0 && errno != EINTR) return std::nullopt;
    if (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return std::nullopt;  // hung up
  }
}

std::optional<Key> TerminalKeyboard::take() {
  for (;;) {
    const int code = wgetch(stdscr);
    if (code == ERR) return std::nullopt;
    std::optional<Key> key;
    if (code == kEscape) {
      key = escapeOrSequence();
    } else if (code > KEY_MAX) {
      if (const char* name = keyname(code)) key = keyFromCapabilityName(name);
    } else {
      key = keyFromCurses(code);
    }
    if (key) return key;
    // Not a key (a resize, an unknown code): look at the next one.
  }
}

// ncurses has waited ESCDELAY after the ESC and decoded every sequence it knows. Input that
// follows at once and starts a CSI or SS3 sequence is a key it does not know: read it whole, so
// that its ESC never counts as ESC.
std::optional<Key> TerminalKeyboard::escapeOrSequence() {
  const int introducer = wgetch(stdscr);
  if (introducer == ERR) return Key::plain(kEscape);
  if (introducer != '[' && introducer != 'O') {
    ungetch(introducer);
    return Key::plain(kEscape);
  }
  std::string sequence(1, static_cast<char>(introducer));
  while (sequence.size() < kLongestSequence) {
    const int code = nextCodeSoon();
    if (code == ERR) break;
    if (code > 0xFF) {
      ungetch(code);
      break;
    }
    sequence += static_cast<char>(code);
    if (introducer == 'O' || isCsiFinal(code)) break;
  }
  return keyFromEscapeSequence(sequence);
}

int TerminalKeyboard::nextCodeSoon() {
  const int code = wgetch(stdscr);
  if (code != ERR) return code;
  pollfd input = {STDIN_FILENO, POLLIN, 0};
  if (::poll(&input, 1, get_escdelay()) <= 0) return ERR;
  return wgetch(stdscr);
}

}  // namespace zovida
