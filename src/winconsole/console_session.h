// ConsoleSession: the Windows console in use for one run. The constructor shows a screen buffer
// of the run's own, the size of the window, so the user's screen buffer (its contents, cursor
// and modes) is never touched; it puts the input into the run's mode (no line editing, no
// echo, no quick-edit selection that would stop the output, window size events on, Ctrl+C a
// control event for the handler that main installs). The destructor always puts everything
// back, the user's screen buffer in view, and then prints the final screen there, so the prompt
// follows it. The console's code pages are never changed: all text goes through the UTF-16 API.
#pragma once

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "screen/screen.h"
#include "winconsole/console_painter.h"
#include "winconsole/console_window.h"

namespace zovida {

// The console cannot be driven (no screen buffer of the run's own could be made).
struct ConsoleUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ConsoleSession {
 public:
  ConsoleSession();
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  void paint(const Screen& screen) { painter_.paint(screen); }
  // The window may have changed its size: if it did, the buffer follows it and everything is
  // drawn again.
  void followWindow();
  // The run has ended with this screen: it is the one printed at the end.
  void finish(const Screen& screen);

  // The console's input, when standard input is one; nullptr otherwise.
  HANDLE input() const { return inputIsConsole_ ? input_ : nullptr; }

 private:
  // The run's own screen buffer, as a ConsoleWindow.
  class Buffer : public ConsoleWindow {
   public:
    Buffer(HANDLE handle, WORD attributes) : handle_(handle), attributes_(attributes) {}
    ConsoleSize size() override;
    void writeRow(int row, std::u16string_view cells) override;
    void showCursor(int row, int column) override;
    void hideCursor() override;
    HANDLE handle() const { return handle_; }

   private:
    HANDLE handle_;
    WORD attributes_;
    SMALL_RECT window_{0, 0, -1, -1};  // where size() last found the window in the buffer
  };
  // Puts back what the constructor changed and prints the final text; the first member, so it
  // runs last, once everything else is gone, whatever ended the run (a constructor that throws
  // half-way included).
  struct Restore {
    ~Restore();
    HANDLE input = nullptr;  // the console's input, when its mode was changed
    DWORD inputMode = 0;
    HANDLE shown = nullptr;  // the user's screen buffer, when the run's own replaced it
    HANDLE runBuffer = nullptr;
    std::wstring finalText;
  };

  // Makes the run's screen buffer, the size of the window, and shows it.
  static Buffer showRunBuffer(Restore& restore);

  Restore restore_;
  HANDLE input_;
  bool inputIsConsole_ = false;
  Buffer buffer_;
  ConsolePainter painter_{buffer_};
  std::optional<Screen> final_;
};

}  // namespace zovida
