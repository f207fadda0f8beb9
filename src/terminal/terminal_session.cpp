#include "terminal/terminal_session.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/ending_request.h"
#include "base/ending_signals.h"
#include "base/job_control_posix.h"
#include "base/locale_charset.h"
#include "screen/final_screen.h"

namespace zovida {
namespace {

constexpr int kEscapeDelayMs = 25;

// Ctrl+S and Ctrl+Q are keys, not flow control; and Ctrl+C or Ctrl+Z must not make the
// terminal drop the keys typed ahead.
void keepEveryKey() {
  termios modes;
  if (tcgetattr(STDOUT_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  modes.c_lflag |= NOFLSH;
  tcsetattr(STDOUT_FILENO, TCSANOW, &modes);
}

void enterRunMode() {
  cbreak();  // keeps ISIG: Ctrl+C, Ctrl+Z and Ctrl+\ stay signals
  noecho();
  nonl();  // Enter arrives as 13
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  typeahead(-1);  // keys typed ahead must not cut a paint short
  keepEveryKey();
  def_prog_mode();
}

}  // namespace

// True iff the terminal can move its cursor to a row and column (a "dumb" one cannot).
bool canAddressCursor() {
  const char* moveCursor = tigetstr("cup");
  return moveCursor != nullptr && moveCursor != reinterpret_cast<const char*>(-1);
}

TerminalSession::CursesScreen::CursesScreen() {
  if (isAnotherJobsTerminal(STDOUT_FILENO)) throw TerminalUnavailable("the terminal is another job's");
  screen = newterm(nullptr, stdout, stdin);
  if (screen != nullptr && !canAddressCursor()) {
    endwin();
    delscreen(screen);
    screen = nullptr;
  }
  if (screen == nullptr) {
    const char* term = std::getenv("TERM");
    throw TerminalUnavailable("cannot drive the terminal TERM=" + std::string(term ? term : ""));
  }
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
  enterRunMode();
}

TerminalSession::CursesScreen::~CursesScreen() {
  endwin();
  delscreen(screen);
}

TerminalSession::FinalPrint::~FinalPrint() {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

TerminalSession::TerminalSession() : painter_(localeIsUtf8()) {
  signals_.install(&EmergencyRestore::putBack);
  emergency_.arm(painter_.utf8());
}

TerminalSession::~TerminalSession() {
  beginEnding();
  emergency_.disarm();
  finalPrint_.text = finalScreenText(final_ ? *final_ : painter_.painted(), painter_.utf8());
}

void TerminalSession::finish(const Screen& screen) {
  beginEnding();
  emergency_.disarm();
  final_ = screen;
  paint(screen);
}

void TerminalSession::handleSignals() {
  TerminalSignals::clearPending();
  EndingSignals::drainWake();
  if (TerminalSignals::takeSuspend()) suspend();
  if (TerminalSignals::takeLateSuspended()) endwin();  // so that the resume takes it again
  const bool resized = TerminalSignals::takeResize();
  if (TerminalSignals::takeResume() || resized) resume();
}

void TerminalSession::suspend() {
  endwin();
  std::fflush(stdout);
  signals_.stopProcess();
  resume();
}

void TerminalSession::resume() {
  winsize size;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  reset_prog_mode();
  painter_.repaintAll();
}

}  // namespace zovida
