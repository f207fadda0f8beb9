#include "winconsole/console_session.h"

#include <vector>

#include "base/wide_text.h"
#include "screen/final_screen.h"

namespace zovida {
namespace {

// Without line input and echo (keys one at a time, unechoed); with Ctrl+C as a control event
// and window size events; ENABLE_EXTENDED_FLAGS without quick-edit, so a mouse click cannot
// hold the program's output.
constexpr DWORD kRunInputMode =
    ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS;

SHORT shortOf(int value) { return static_cast<SHORT>(value); }

COORD sizeOf(const SMALL_RECT& window) {
  return COORD{shortOf(window.Right - window.Left + 1), shortOf(window.Bottom - window.Top + 1)};
}

// Blanks the whole buffer. A console in a terminal may not draw the user's buffer again when it
// is shown: what the terminal then shows is the blank run buffer, not rows of both.
void blank(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(buffer, &info)) return;
  DWORD written = 0;
  FillConsoleOutputCharacterW(buffer, L' ', static_cast<DWORD>(info.dwSize.X * info.dwSize.Y),
                              COORD{0, 0}, &written);
  SetConsoleCursorPosition(buffer, COORD{0, 0});
}

}  // namespace

ConsoleSession::Restore::~Restore() {
  if (input != nullptr) SetConsoleMode(input, inputMode);
  if (shown != nullptr && !finalText.empty()) blank(runBuffer);
  if (shown != nullptr) SetConsoleActiveScreenBuffer(shown);
  if (runBuffer != nullptr) CloseHandle(runBuffer);
  if (shown != nullptr && !finalText.empty()) {
    DWORD written = 0;
    WriteConsoleW(shown, finalText.data(), static_cast<DWORD>(finalText.size()), &written,
                  nullptr);
  }
}

ConsoleSession::Buffer ConsoleSession::showRunBuffer(Restore& restore) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO shown;
  if (!GetConsoleScreenBufferInfo(output, &shown)) {
    throw ConsoleUnavailable("standard output is no console screen buffer");
  }
  const HANDLE run = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                               CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (run == INVALID_HANDLE_VALUE) throw ConsoleUnavailable("cannot make a screen buffer");
  restore.runBuffer = run;
  SetConsoleScreenBufferSize(run, sizeOf(shown.srWindow));  // no scroll bars, where allowed
  if (!SetConsoleActiveScreenBuffer(run)) throw ConsoleUnavailable("cannot show a screen buffer");
  restore.shown = output;
  return Buffer(run, shown.wAttributes);
}

ConsoleSession::ConsoleSession()
    : input_(GetStdHandle(STD_INPUT_HANDLE)), buffer_(showRunBuffer(restore_)) {
  DWORD mode = 0;
  inputIsConsole_ = GetConsoleMode(input_, &mode) != 0;
  if (inputIsConsole_ && SetConsoleMode(input_, kRunInputMode)) {
    restore_.input = input_;
    restore_.inputMode = mode;
  }
}

ConsoleSession::~ConsoleSession() {
  restore_.finalText = wideFromUtf8(finalScreenText(final_ ? *final_ : painter_.painted(), true));
}

void ConsoleSession::followWindow() {
  if (!painter_.windowResized()) return;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(buffer_.handle(), &info)) {
    SetConsoleScreenBufferSize(buffer_.handle(), sizeOf(info.srWindow));
  }
  painter_.repaintAll();
}

void ConsoleSession::finish(const Screen& screen) {
  final_ = screen;
  painter_.paint(screen);
}

ConsoleSize ConsoleSession::Buffer::size() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  window_ = GetConsoleScreenBufferInfo(handle_, &info) ? info.srWindow : SMALL_RECT{0, 0, -1, -1};
  return ConsoleSize{window_.Right - window_.Left + 1, window_.Bottom - window_.Top + 1};
}

void ConsoleSession::Buffer::writeRow(int row, std::u16string_view cells) {
  if (cells.empty()) return;
  std::vector<CHAR_INFO> line(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line[i].Char.UnicodeChar = static_cast<WCHAR>(cells[i]);
    line[i].Attributes = attributes_;
  }
  SMALL_RECT target{window_.Left, shortOf(window_.Top + row),
                    shortOf(window_.Left + static_cast<int>(cells.size()) - 1),
                    shortOf(window_.Top + row)};
  WriteConsoleOutputW(handle_, line.data(), COORD{shortOf(static_cast<int>(cells.size())), 1},
                      COORD{0, 0}, &target);
}

void ConsoleSession::Buffer::showCursor(int row, int column) {
  SetConsoleCursorPosition(handle_,
                           COORD{shortOf(window_.Left + column), shortOf(window_.Top + row)});
  CONSOLE_CURSOR_INFO cursor{25, TRUE};
  SetConsoleCursorInfo(handle_, &cursor);
}

void ConsoleSession::Buffer::hideCursor() {
  CONSOLE_CURSOR_INFO cursor{25, FALSE};
  SetConsoleCursorInfo(handle_, &cursor);
}

}  // namespace zovida
