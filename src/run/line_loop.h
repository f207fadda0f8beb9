// LineLoop: the line loop, with no screen of its own. Every line of the control file, as the
// reader hands it out, is counted and its keyword head made; a comment line (";" first) stops
// there, every other line goes to the keyword checks. The checker's run shows the progress
// counter and polls for ESC through a LineObserver; the lint runs the same loop without one.
#pragma once

#include "checks/check_context.h"
#include "checks/line.h"
#include "run/control_file_reader.h"

namespace zovida {

class LineObserver {
 public:
  virtual ~LineObserver() = default;
  // line has been read and counted (comment lines too), before it is checked.
  virtual void lineRead(const Line&) {}
  // The keyword checks of line are done; not called for comment lines. Returns false to stop
  // the loop there.
  virtual bool lineChecked(const Line&) { return true; }
};

class LineLoop {
 public:
  // Reads and checks the lines of reader to the end of the file. Returns false iff the observer
  // stopped it first.
  bool run(ControlFileReader& reader, CheckContext& context, LineObserver& observer);

  // The line read last (number 0 before the first); while a line is read, its number is already
  // counted. After run(), valid while the reader lives.
  const Line& line() const { return line_; }

 private:
  Line line_;
};

}  // namespace zovida
