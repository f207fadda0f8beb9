#include "run/line_loop.h"

#include "run/keyword_table.h"

namespace zovida {

bool LineLoop::run(ControlFileReader& reader, CheckContext& context, LineObserver& observer) {
  while (!reader.atEnd()) {
    ++line_.number;  // first: a line that runs out of memory while it is read is named right
    const std::string_view raw = reader.readLine();
    line_.read(raw, reader.lineHoldsLf());
    observer.lineRead(line_);
    const std::string_view head = line_.keywordHead();
    if (!head.empty() && head.front() == ';') continue;
    if (!runKeywordChecks(context, line_) && !head.empty()) {
      context.reporter.lineWithoutKeyword(line_.number, line_.raw(), line_.normalized());
    }
    if (!observer.lineChecked(line_)) return false;
  }
  return true;
}

}  // namespace zovida
