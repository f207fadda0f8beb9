#include "run/line_loop.h"

#include <algorithm>

#include "base/text.h"
#include "run/keyword_table.h"

namespace zovida {
namespace {
constexpr char kTab = 9;
}  // namespace

void LineLoop::run(ControlFileReader& reader, CheckContext& context, LineObserver& observer) {
  while (!reader.atEnd()) {
    ++line_.number;  // first: a line that runs out of memory while it is read is named right
    const std::span<char> raw = reader.readLine();
    // In the reader's buffer itself, so the raw line is never copied.
    if (reader.lineHeldTab()) std::replace(raw.begin(), raw.end(), kTab, kBlank);
    line_.read(std::string_view(raw.data(), raw.size()));
    observer.lineRead(line_);
    const std::string_view head = line_.keywordHead();
    if (!head.empty() && head.front() == ';') continue;
    if (!runKeywordChecks(context, line_) && !head.empty()) {
      context.reporter.lineWithoutKeyword(line_.number, line_.raw(), line_.normalized());
    }
    observer.lineChecked(line_);
  }
  // The end-of-file test may have moved the last line within the buffer.
  const std::span<char> last = reader.lastLine();
  line_.read(std::string_view(last.data(), last.size()));
}

}  // namespace zovida
