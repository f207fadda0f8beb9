#include "terminal/emergency_restore.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>

#include "base/ending_signals.h"

namespace zovida {
namespace {

// 25 rows of 80 cells of up to 3 bytes of UTF-8, and their line ends.
constexpr std::size_t kScreenCapacity = 8192;
constexpr std::size_t kResetCapacity = 256;

termios g_modes;
volatile std::sig_atomic_t g_haveModes = 0;
char g_reset[kResetCapacity];
std::size_t g_resetLength = 0;

// Two copies of the screen: the handler writes the one published last while the other one is
// filled.
char g_screens[2][kScreenCapacity];
std::size_t g_screenLengths[2] = {0, 0};
volatile std::sig_atomic_t g_published = -1;

int appendReset(int c) {
  if (g_resetLength < kResetCapacity) g_reset[g_resetLength++] = static_cast<char>(c);
  return c;
}

void appendCapability(const char* name) {
  const char* text = tigetstr(name);
  if (text != nullptr && text != reinterpret_cast<const char*>(-1)) tputs(text, 1, appendReset);
}

void writeAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

EmergencyRestore::EmergencyRestore() {
  g_haveModes = tcgetattr(STDOUT_FILENO, &g_modes) == 0;
  g_published = -1;
}

void EmergencyRestore::arm() {
  g_resetLength = 0;
  appendCapability("sgr0");
  appendCapability("cnorm");
  const char* leaveScreen = tigetstr("rmcup");
  if (leaveScreen != nullptr && leaveScreen != reinterpret_cast<const char*>(-1)) {
    tputs(leaveScreen, 1, appendReset);
  } else if (const char* move = tigetstr("cup");
             move != nullptr && move != reinterpret_cast<const char*>(-1)) {
    tputs(tiparm(move, LINES - 1, 0), 1, appendReset);  // below the screen, as endwin leaves it
    appendReset('\n');
  }
  EndingSignals::setRestore(&EmergencyRestore::restore);
}

void EmergencyRestore::disarm() { EndingSignals::setRestore(nullptr); }

void EmergencyRestore::publishScreen(std::string_view text) {
  const int next = g_published == 0 ? 1 : 0;
  const std::size_t length = std::min(text.size(), kScreenCapacity);
  std::memcpy(g_screens[next], text.data(), length);
  g_screenLengths[next] = length;
  std::atomic_signal_fence(std::memory_order_release);
  g_published = next;
}

void EmergencyRestore::restore() {
  if (g_haveModes) tcsetattr(STDOUT_FILENO, TCSANOW, &g_modes);
  writeAll(g_reset, g_resetLength);
  const int published = g_published;
  if (published >= 0) writeAll(g_screens[published], g_screenLengths[published]);
}

}  // namespace zovida
