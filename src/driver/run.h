// Run: one run of the interactive checker. It owns what the screen needs (the console, the saved
// cursor position, the progress counter, the ESC poll) and what the checks need (the host board
// list, the reporter), shows start-up and the end of run around the run of the checks
// (run/check_control_file.h), and returns how the run ended.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_ended.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"
#include "report/screen_reporter.h"
#include "run/check_control_file.h"
#include "run/file_hints.h"
#include "screen/console.h"
#include "screen/number_item.h"

namespace zovida {

class Run : private RunProgress {
 public:
  // commandLineText: the program's arguments joined by single blanks (leading blanks allowed).
  Run(Console& console, const FileSystem& fileSystem, std::string commandLineText);
  ~Run() override;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Runs start-up, the checks and the end of run, and returns how the run ended: the message is
  // the one the screen shows last. Memory that runs out ends it too (run/out_of_memory.h).
  RunEnded execute();

  const HostBoardList& hostBoards() const { return hostBoards_; }
  // What the lines read so far tell of LF line ends and a byte-order mark, as lines for
  // standard error ("NAME:LINE: MESSAGE"): the screen shows none of it, as the door says none.
  std::vector<std::string> fileHintLines() const {
    return zovida::fileHintLines(fileHints_, controlFileName_);
  }
  std::int64_t errorCount() const { return reporter_.errorCount(); }

 private:
  // execute() but for the endings thrown from a prompt, an output or an ending request.
  RunEnded startAndCheck();
  // The screen's last words for how the checks ended, and the ending they make.
  RunEnded endOf(const CheckOutcome& checked);
  // Prints the message's text items (when there are any) and a line end; returns the ending
  // with that text. The items are printed one by one, so each keeps the console's wrap rule.
  RunEnded end(Ending ending, std::initializer_list<std::string_view> message = {});
  // The ending of a control file that could not be searched for, opened or read.
  RunEnded controlFileUnreadable(std::string_view cause);

  void hostConfigOpened() override;
  bool escapePressed() override;
  void hostConfigRead(const HostBoardList& boards) override;
  void linesBegin() override;
  void lineRead(const Line& line) override;
  bool lineChecked(const Line& line) override;
  void linesEnded() override;

  Console& console_;
  const FileSystem& fileSystem_;
  std::string commandLineText_;  // leading blanks removed
  std::string controlFileName_;
  Cursor savedCursor_;
  bool linesBegun_ = false;  // the reading notice is shown
  HostBoardList hostBoards_;
  ScreenReporter reporter_;
  FileHints fileHints_;
  CountingNumberItem progressCounter_;  // the number item of the line number
};

}  // namespace zovida
