#include "driver/line_loop.h"

#include <algorithm>

#include "base/text.h"
#include "driver/keyword_table.h"

namespace zovida {
namespace {
constexpr char kTab = 9;
}  // namespace

void LineLoop::run(ControlFileReader& reader, CheckContext& context, LineObserver& observer) {
  while (!reader.atEnd()) {
    ++line_.number;  // first: a line that runs out of memory while it is read is named right
    const std::span<char> raw = reader.readLine();
    line_.raw = std::string_view(raw.data(), raw.size());
    // In the reader's buffer itself, so the raw line is never copied.
    if (line_.raw.find(kTab) != std::string_view::npos)
      std::replace(raw.begin(), raw.end(), kTab, kBlank);
    assignNormalized(line_.raw, normalized_);
    line_.normalized = normalized_;
    observer.lineRead(line_);
    if (!normalized_.empty() && normalized_.front() == ';') continue;
    if (!runKeywordChecks(context, line_) && !normalized_.empty()) {
      context.reporter.lineWithoutKeyword(line_.number, line_.raw, line_.normalized);
    }
    observer.lineChecked(line_);
  }
  // The end-of-file test may have moved the last line within the buffer.
  const std::span<char> last = reader.lastLine();
  line_.raw = std::string_view(last.data(), last.size());
}

}  // namespace zovida
