// Run: one run of the interactive checker. It owns what the screen needs (the console, the saved
// cursor position, the progress counter, the ESC poll) and what the checks need (the host board
// list, the check context), and drives start-up, the line loop and the end of run. Every ending
// of the run throws RunEnded; the open file is closed on the way out.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_ended.h"
#include "checks/check_context.h"
#include "run/file_hints.h"
#include "run/line_loop.h"
#include "run/control_file_reader.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"
#include "report/screen_reporter.h"
#include "screen/console.h"
#include "screen/number_item.h"

namespace zovida {

class Run : private LineObserver {
 public:
  // commandLineText: the program's arguments joined by single blanks (leading blanks allowed).
  Run(Console& console, const FileSystem& fileSystem, std::string commandLineText);
  ~Run() override;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Runs start-up, the line loop and the end of run. Never returns: always throws RunEnded, also
  // when memory runs out (run/out_of_memory.h).
  [[noreturn]] void execute();

  const HostBoardList& hostBoards() const { return hostBoards_; }
  // What the lines read so far tell of LF line ends and a byte-order mark, as lines for
  // standard error ("NAME:LINE: MESSAGE"): the screen shows none of it, as the door says none.
  std::vector<std::string> fileHintLines() const {
    return zovida::fileHintLines(fileHints_, controlFileName_);
  }
  long errorCount() const { return reporter_.errorCount(); }

 private:
  void startUp();
  void loadHostBoardList();
  // Takes one waiting key, if any; returns true iff it is ESC.
  bool escapePressed();
  void lineRead(const Line& line) override;
  void lineChecked(const Line& line) override;
  [[noreturn]] void endOfRun();
  // Prints the message's text items (when there are any) and a line end, closes the control file
  // and ends the run. The items are printed one by one, so each keeps the console's wrap rule.
  [[noreturn]] void end(Ending ending, std::initializer_list<std::string_view> message = {});

  Console& console_;
  const FileSystem& fileSystem_;
  std::string commandLineText_;  // leading blanks removed
  std::string controlFileName_;
  bool readingHostConfig_ = false;  // what ran out of memory, if memory runs out
  Cursor savedCursor_;
  HostBoardList hostBoards_;
  ScreenReporter reporter_;
  CheckContext context_;
  std::unique_ptr<ControlFileReader> controlFile_;
  LineLoop loop_;
  FileHints fileHints_;
  CountingNumberItem progressCounter_;  // the number item of the line number
};

}  // namespace zovida
