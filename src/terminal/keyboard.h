// TerminalKeyboard: keys from the terminal through ncurses, unechoed. A lone ESC is ESC; an
// escape sequence is one key, whether ncurses decodes it (keypad, ESCDELAY) or not (then it is
// read to its end here and decoded, or discarded). poll() reads the clock every 16 polls and
// looks at the terminal at most once a millisecond (at once again after taking a key), so
// polling between lines costs no system call; keys wait meanwhile, in order. wait() sleeps on the
// terminal and the signal wake-up pipe, and keeps waiting across signals (Ctrl+C only sets the
// break flag, which the console honours when the key arrives).
#pragma once

#include "keys/keyboard.h"
#include "base/pacer.h"
#include "terminal/session.h"

namespace zovida {

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalSession& session) : session_(session) {}

  std::optional<Key> poll() override;
  std::optional<Key> wait() override;

 private:
  // Takes the next key that ncurses has or can read without waiting; nullopt when none.
  std::optional<Key> take();
  std::optional<Key> escapeOrSequence();
  // The next input code, waiting up to the ESC delay for it; ERR when none came.
  int nextCodeSoon();

  static constexpr auto kPollInterval = std::chrono::milliseconds(1);
  static constexpr int kPollsPerClockRead = 16;

  TerminalSession& session_;
  Pacer pacer_{kPollInterval, kPollsPerClockRead};
};

}  // namespace zovida
