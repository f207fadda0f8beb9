#include "driver/run.h"

#include <new>

#include "base/text.h"
#include "checks/restrict.h"
#include "run/out_of_memory.h"
#include "run/start_up.h"
#include "driver/usage_text.h"
#include "screen/number_item.h"

namespace zovida {

Run::Run(Console& console, const FileSystem& fileSystem, std::string commandLine)
    : console_(console),
      fileSystem_(fileSystem),
      commandLineText_(trimLeadingBlanks(commandLine)),
      reporter_(console_, savedCursor_),
      context_{fileSystem_, hostBoards_, reporter_} {}

Run::~Run() = default;

void Run::execute() {
  try {
    try {
      startUp();
    } catch (const ReadError& error) {  // the machine was short of descriptors or memory
      const std::string_view name = controlFileName_.empty()
                                        ? std::string_view(kDefaultControlFileName)
                                        : std::string_view(controlFileName_);
      end(Ending::kControlFileUnreadable, {"File cannot be read: ", name, " (", error.what(), ")"});
    }
    try {
      loop_.run(*controlFile_, context_, *this);
    } catch (const ReadError& error) {
      console_.lineEnd();
      end(Ending::kControlFileUnreadable,
          {"File cannot be read: ", controlFileName_, " (", error.what(), ")"});
    }
    endOfRun();
  } catch (const std::bad_alloc&) {
    const bool readingLines = controlFile_ != nullptr;
    controlFile_.reset();
    if (readingLines) throw outOfMemory(upperCase(controlFileName_), loop_.line().number);
    throw outOfMemory(readingHostConfig_ ? "CONFIG.CTL" : "");
  }
}

void Run::end(Ending ending, std::initializer_list<std::string_view> message) {
  std::string text;
  for (std::string_view item : message) {
    console_.printText(item);
    text += item;
  }
  if (message.size() > 0) console_.lineEnd();
  controlFile_.reset();
  throw RunEnded{ending, std::move(text)};
}

void Run::startUp() {
  console_.clear();
  console_.printText(kBanner);
  console_.lineEnd();

  controlFileName_ =
      commandLineText_.empty()
          ? fileSystem_.search(kDefaultControlFileName, LookupKind::kOrdinaryFilesOnly).storedName
          : commandLineText_;
  if (controlFileName_.empty() || controlFileName_.find('?') != std::string::npos) {
    console_.lineEnd();
    console_.printText(kUsageCommand);
    console_.lineEnd();
    console_.lineEnd();
    end(Ending::kUsage, {kUsageDefault});
  }
  const SearchResult found = fileSystem_.search(controlFileName_, LookupKind::kOrdinaryFilesOnly);
  if (!found.found) end(Ending::kFileNotFound, {"File not found: ", commandLineText_});

  loadHostBoardList();

  auto stream = openControlFile(fileSystem_, controlFileName_, found.path);
  if (!stream) end(Ending::kCannotOpen, {"File cannot be opened: ", controlFileName_});
  controlFile_ = std::make_unique<ControlFileReader>(std::move(stream));

  console_.printText("= Reading ");
  console_.printText(upperCase(controlFileName_));
  console_.printText("...");
  savedCursor_ = console_.cursor();
}

void Run::loadHostBoardList() {
  readingHostConfig_ = true;
  try {
    std::unique_ptr<ByteStream> file = openHostConfig(fileSystem_);
    console_.printText("Reading message board names from CONFIG.CTL file which is ");
    hostBoards_ = readHostConfig(std::move(file), [this] { return escapePressed(); });
  } catch (const RunEnded& ended) {
    if (ended.message.empty()) throw;
    end(ended.ending, {ended.message});
  }
  readingHostConfig_ = false;
  console_.printText("VELM");
  console_.printNumber(hostBoards_.version);
  console_.printText("format.");
  console_.lineEnd();
  console_.printNumber(static_cast<double>(hostBoards_.boardCount()));
  console_.printText("message areas found.");
  console_.lineEnd();
}

bool Run::escapePressed() {
  return console_.pollKey() == Key::plain(kEscape);
}

void Run::lineRead(const Line& line) {
  fileHints_.see(line);
  console_.printItemAt(savedCursor_, progressCounter_.next());
}

void Run::lineChecked(const Line&) {
  if (escapePressed()) end(Ending::kAborted, {"Abort!"});
}

void Run::endOfRun() {
  console_.lineEnd();
  warnUnbalancedBlocks(context_, loop_.line());
  controlFile_.reset();
  const long errors = reporter_.errorCount();
  if (errors == 0) end(Ending::kDone, {"Done."});
  end(Ending::kDone, {formatNumberDigits(static_cast<double>(errors)), " errors found."});
}

}  // namespace zovida
