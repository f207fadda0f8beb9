#include "terminal/emergency_restore.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <ctime>

#include <atomic>
#include <csignal>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/ending_signals.h"
#include "base/job_control_posix.h"
#include "screen/final_screen.h"

namespace zovida {
namespace {

// 25 rows of 80 cells of up to 3 bytes of UTF-8, and their line ends.
constexpr std::size_t kTextCapacity = 8192;
constexpr std::size_t kResetCapacity = 256;
// How long the restore waits, all told, for a terminal to take its bytes before it gives up.
constexpr long kWriteBudgetNanoseconds = 25'000'000;

termios g_modes;
volatile std::sig_atomic_t g_haveModes = 0;
char g_reset[kResetCapacity];
std::size_t g_resetLength = 0;
volatile std::sig_atomic_t g_utf8 = 0;
std::atomic<const Screen*> g_screen{nullptr};

char g_text[kTextCapacity];
std::size_t g_textLength = 0;
// Standard output's terminal opened again, non-blocking, so that a write to a terminal that is
// not read fails at once; -1 when it could not be, and standard output is written after a poll.
volatile std::sig_atomic_t g_output = -1;

int appendReset(int c) {
  if (g_resetLength < kResetCapacity) g_reset[g_resetLength++] = static_cast<char>(c);
  return c;
}

const char* capability(const char* name) {
  const char* text = tigetstr(name);
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

long long nowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Writes what the terminal takes before the deadline (nanoseconds) and gives up on the rest.
// Without a non-blocking descriptor the pieces are small, so that one the poll let through
// finds room.
void writeUntil(const char* bytes, std::size_t length, long long deadline) {
  const int output = g_output >= 0 ? g_output : STDOUT_FILENO;
  const std::size_t piece = g_output >= 0 ? length : 64;
  while (length > 0) {
    const long long left = deadline - nowNanoseconds();
    if (left <= 0) return;
    pollfd ready = {output, POLLOUT, 0};
    const int waited = ::poll(&ready, 1, static_cast<int>(left / 1'000'000) + 1);
    if (waited < 0 && errno == EINTR) continue;
    if (waited <= 0 || (ready.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
    const ssize_t written = ::write(output, bytes, std::min(length, piece));
    if (written < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

EmergencyRestore::EmergencyRestore() {
  g_haveModes = tcgetattr(STDOUT_FILENO, &g_modes) == 0;
  g_output = ::open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

EmergencyRestore::~EmergencyRestore() {
  disarm();
  const int output = g_output;
  g_output = -1;
  if (output >= 0) ::close(output);
}

void EmergencyRestore::arm(bool utf8) {
  g_utf8 = utf8;
  glyphUtf8(0);  // builds the glyph table now, not in a handler
  g_resetLength = 0;
  for (const char* name : {"sgr0", "cnorm"}) {
    if (const char* text = capability(name)) tputs(text, 1, appendReset);
  }
  if (const char* leaveScreen = capability("rmcup")) {
    tputs(leaveScreen, 1, appendReset);
  } else if (const char* move = capability("cup")) {
    tputs(tiparm(move, LINES - 1, 0), 1, appendReset);  // below the screen, as endwin leaves it
    appendReset('\n');
  }
  EndingSignals::setRestore(&EmergencyRestore::restore, STDOUT_FILENO);
}

void EmergencyRestore::disarm() {
  EndingSignals::setRestore(nullptr);
  g_screen.store(nullptr);
}

void EmergencyRestore::watch(const Screen* screen) { g_screen.store(screen); }

namespace {

// Puts back the modes and writes the reset sequences; false when the terminal is not ours.
bool putBackBy(long long deadline) {
  if (isAnotherJobsTerminal(STDOUT_FILENO)) return false;  // not ours to restore
  if (g_haveModes) tcsetattr(STDOUT_FILENO, TCSANOW, &g_modes);
  writeUntil(g_reset, g_resetLength, deadline);
  return true;
}

}  // namespace

void EmergencyRestore::putBack() { putBackBy(nowNanoseconds() + kWriteBudgetNanoseconds); }

void EmergencyRestore::restore() {
  const long long deadline = nowNanoseconds() + kWriteBudgetNanoseconds;
  if (!putBackBy(deadline)) return;
  const Screen* screen = g_screen.exchange(nullptr);
  if (screen == nullptr) return;
  g_textLength = 0;
  writeFinalScreen(*screen, g_utf8 != 0, [](std::string_view piece) {
    const std::size_t length = std::min(piece.size(), kTextCapacity - g_textLength);
    std::memcpy(g_text + g_textLength, piece.data(), length);
    g_textLength += length;
  });
  writeUntil(g_text, g_textLength, deadline);
}

}  // namespace zovida
