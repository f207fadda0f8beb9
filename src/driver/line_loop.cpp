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
    reader.readLine(raw_);
    if (raw_.find(kTab) != std::string::npos) std::replace(raw_.begin(), raw_.end(), kTab, kBlank);
    assignNormalized(raw_, normalized_);
    line_.raw = raw_;
    line_.normalized = normalized_;
    observer.lineRead(line_);
    if (!normalized_.empty() && normalized_.front() == ';') continue;
    if (!runKeywordChecks(context, line_) && !normalized_.empty()) {
      context.reporter.lineWithoutKeyword(line_.number, line_.raw, line_.normalized);
    }
    observer.lineChecked(line_);
  }
}

}  // namespace zovida
