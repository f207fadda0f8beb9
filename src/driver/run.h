// Run: one run of the checker and its run-wide values. Start-up, the line loop with its keyword
// table and ESC poll, and the end of run live here; checks are free functions that read the
// current line from the Run and hand problems to its reporter. Every ending of the run throws
// RunEnded; the open file is closed on the way out.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "base/run_ended.h"
#include "checks/area_table.h"
#include "files/control_file.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"
#include "report/report.h"
#include "screen/console.h"
#include "screen/number_item.h"

namespace zovida {

inline constexpr char kDefaultControlFileName[] = "zib.ctl";

class Run {
 public:
  // commandLineText: the program's arguments joined by single blanks (leading blanks allowed).
  // reporter: nullptr gives the framed screen reports with their prompt.
  Run(Console& console, const FileSystem& fileSystem, std::string commandLineText,
      Reporter* reporter = nullptr);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Runs start-up, the line loop and the end of run. Never returns: always throws RunEnded.
  [[noreturn]] void execute();

  void closeControlFile() { controlFile_.reset(); }
  // Prints the message's text items (when there are any) and a line end, closes the control file
  // and ends the run. The items are printed one by one, so each keeps the console's wrap rule.
  [[noreturn]] void end(Ending ending, std::initializer_list<std::string_view> message = {});

  Reporter& reporter() { return *reporter_; }

  Console& console;
  const FileSystem& fileSystem;

  std::string commandLineText;  // leading blanks removed
  std::string controlFileName;
  std::string rawLine;         // the current line, TABs turned into blanks
  std::string normalizedLine;  // the raw line trimmed and upper-cased
  long lineNumber = 0;
  Cursor savedCursor;
  int restrictDepth = 0;
  long errorCount = 0;
  HostBoardList hostBoards;
  AreaTable areaTable;

 private:
  void startUp();
  void readLines();
  void pollEscape();
  [[noreturn]] void endOfRun();

  std::unique_ptr<Reporter> ownReporter_;
  Reporter* reporter_;
  std::unique_ptr<ControlFileReader> controlFile_;
  CountingNumberItem progressCounter_;  // the number item of lineNumber
};

}  // namespace zovida
