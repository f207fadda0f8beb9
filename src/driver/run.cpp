#include "driver/run.h"

#include <cstdint>
#include <new>

#include "base/text.h"
#include "driver/usage_text.h"
#include "run/out_of_memory.h"
#include "run/start_up.h"
#include "screen/number_item.h"

namespace zovida {

Run::Run(Console& console, const FileSystem& fileSystem, std::string commandLine)
    : console_(console),
      fileSystem_(fileSystem),
      commandLineText_(trimLeadingBlanks(commandLine)),
      // Files may have changed while a prompt waited: the lines after it see them as they are.
      reporter_(console_, savedCursor_, [this] { fileSystem_.forgetAnswers(); }) {}

Run::~Run() = default;

RunEnded Run::execute() {
  try {
    return startAndCheck();
  } catch (const RunEnded& ended) {
    return ended;
  } catch (const std::bad_alloc&) {  // before or after the checks, which say so themselves
    return outOfMemory("");
  }
}

RunEnded Run::end(Ending ending, std::initializer_list<std::string_view> message) {
  std::string text;
  for (std::string_view item : message) {
    console_.printText(item);
    text += item;
  }
  if (message.size() > 0) console_.lineEnd();
  return RunEnded{ending, std::move(text)};
}

RunEnded Run::startAndCheck() {
  console_.clear();
  console_.printText(kBanner);
  console_.lineEnd();

  SearchResult found;
  try {
    controlFileName_ =
        commandLineText_.empty()
            ? fileSystem_.search(kDefaultControlFileName, LookupKind::kOrdinaryFilesOnly).storedName
            : commandLineText_;
    if (controlFileName_.empty() || controlFileName_.find('?') != std::string::npos) {
      console_.lineEnd();
      console_.printText(kUsageCommand);
      console_.lineEnd();
      console_.lineEnd();
      return end(Ending::kUsage, {kUsageDefault});
    }
    found = fileSystem_.search(controlFileName_, LookupKind::kOrdinaryFilesOnly);
  } catch (const ReadError& error) {  // the machine was short of descriptors or memory
    return controlFileUnreadable(error.what());
  }
  if (!found.found) return end(Ending::kFileNotFound, {"File not found: ", commandLineText_});

  const ControlFileRun run{
      .fileSystem = fileSystem_,
      .openControlFile = [&] { return openControlFile(fileSystem_, controlFileName_, found.path); },
      .fileName = upperCase(controlFileName_),
      .hostBoards = hostBoards_,
      .reporter = reporter_,
  };
  return endOf(checkControlFile(run, *this));
}

RunEnded Run::endOf(const CheckOutcome& checked) {
  switch (checked.ending) {
    case Ending::kDone: {
      const std::int64_t errors = reporter_.errorCount();
      if (errors == 0) return end(Ending::kDone, {"Done."});
      return end(Ending::kDone, {formatNumberDigits(static_cast<double>(errors)), " errors found."});
    }
    case Ending::kNoConfigCtl:
    case Ending::kConfigCtlUnreadable:
      return end(checked.ending, {hostConfigProblem(checked.ending, checked.cause)});
    case Ending::kConfigCtlAborted:
      return end(checked.ending, {"Abort"});
    case Ending::kCannotOpen:
      return end(checked.ending, {"File cannot be opened: ", controlFileName_});
    case Ending::kControlFileUnreadable:
      return controlFileUnreadable(checked.cause);
    case Ending::kAborted:
      return end(checked.ending, {"Abort!"});
    case Ending::kOutOfMemory:  // for standard error: the screen stays as it is
      return RunEnded{checked.ending, checked.cause};
    default:  // the checks end in no other way
      return RunEnded{checked.ending};
  }
}

RunEnded Run::controlFileUnreadable(std::string_view cause) {
  if (linesBegun_) console_.lineEnd();  // below the reading notice and the line count
  const std::string_view name = controlFileName_.empty()
                                    ? std::string_view(kDefaultControlFileName)
                                    : std::string_view(controlFileName_);
  return end(Ending::kControlFileUnreadable, {"File cannot be read: ", name, " (", cause, ")"});
}

void Run::hostConfigOpened() {
  console_.printText("Reading message board names from CONFIG.CTL file which is ");
}

bool Run::escapePressed() { return console_.pollKey() == Key::plain(kEscape); }

void Run::hostConfigRead(const HostBoardList& boards) {
  console_.printText("VELM");
  console_.printNumber(boards.version);
  console_.printText("format.");
  console_.lineEnd();
  console_.printNumber(static_cast<double>(boards.boardCount()));
  console_.printText("message areas found.");
  console_.lineEnd();
}

void Run::linesBegin() {
  console_.printText("= Reading ");
  console_.printText(upperCase(controlFileName_));
  console_.printText("...");
  savedCursor_ = console_.cursor();
  linesBegun_ = true;
}

void Run::lineRead(const Line& line) {
  fileHints_.see(line);
  console_.printItemAt(savedCursor_, progressCounter_.next());
}

bool Run::lineChecked(const Line&) { return !escapePressed(); }

void Run::linesEnded() { console_.lineEnd(); }

}  // namespace zovida
