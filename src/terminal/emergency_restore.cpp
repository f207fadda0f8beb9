#include "terminal/emergency_restore.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "base/ending_signals.h"
#include "screen/final_screen.h"

namespace zovida {
namespace {

// 25 rows of 80 cells of up to 3 bytes of UTF-8, and their line ends.
constexpr std::size_t kTextCapacity = 8192;
constexpr std::size_t kResetCapacity = 256;

termios g_modes;
volatile std::sig_atomic_t g_haveModes = 0;
char g_reset[kResetCapacity];
std::size_t g_resetLength = 0;
volatile std::sig_atomic_t g_utf8 = 0;
std::atomic<const Screen*> g_screen{nullptr};

char g_text[kTextCapacity];
std::size_t g_textLength = 0;

int appendReset(int c) {
  if (g_resetLength < kResetCapacity) g_reset[g_resetLength++] = static_cast<char>(c);
  return c;
}

const char* capability(const char* name) {
  const char* text = tigetstr(name);
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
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

EmergencyRestore::EmergencyRestore() { g_haveModes = tcgetattr(STDOUT_FILENO, &g_modes) == 0; }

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
  EndingSignals::setRestore(&EmergencyRestore::restore);
}

void EmergencyRestore::disarm() {
  EndingSignals::setRestore(nullptr);
  g_screen.store(nullptr);
}

void EmergencyRestore::watch(const Screen* screen) { g_screen.store(screen); }

void EmergencyRestore::restore() {
  if (g_haveModes) tcsetattr(STDOUT_FILENO, TCSANOW, &g_modes);
  writeAll(g_reset, g_resetLength);
  const Screen* screen = g_screen.exchange(nullptr);
  if (screen == nullptr) return;
  g_textLength = 0;
  writeFinalScreen(*screen, g_utf8 != 0, [](std::string_view piece) {
    const std::size_t length = std::min(piece.size(), kTextCapacity - g_textLength);
    std::memcpy(g_text + g_textLength, piece.data(), length);
    g_textLength += length;
  });
  writeAll(g_text, g_textLength);
}

}  // namespace zovida
