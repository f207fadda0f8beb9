#include "driver/run.h"

#include <algorithm>

#include "base/text.h"
#include "driver/keyword_table.h"
#include "driver/usage_text.h"
#include "report/screen_reporter.h"
#include "screen/number_item.h"

namespace zovida {
namespace {

constexpr char kTab = 9;

// A name the search found but that cannot be opened as one file: a wildcard picks a file by
// pattern, and a trailing ":" or separator names a drive or folder.
bool namesOneFile(std::string_view name) {
  if (name.find('*') != std::string_view::npos) return false;
  const char last = name.back();
  return last != ':' && last != '\\' && last != '/';
}

}  // namespace

Run::Run(Console& consoleIn, const FileSystem& fileSystemIn, std::string commandLine,
         Reporter* reporterIn)
    : console(consoleIn),
      fileSystem(fileSystemIn),
      commandLineText(trimLeadingBlanks(commandLine)) {
  if (reporterIn == nullptr) ownReporter_ = std::make_unique<ScreenReporter>(*this);
  reporter_ = reporterIn != nullptr ? reporterIn : ownReporter_.get();
}

Run::~Run() = default;

void Run::execute() {
  startUp();
  readLines();
  endOfRun();
}

void Run::end(Ending ending, std::initializer_list<std::string_view> message) {
  std::string text;
  for (std::string_view item : message) {
    console.printText(item);
    text += item;
  }
  if (message.size() > 0) console.lineEnd();
  closeControlFile();
  throw RunEnded{ending, std::move(text)};
}

void Run::startUp() {
  console.clear();
  console.printText(kBanner);
  console.lineEnd();

  controlFileName =
      commandLineText.empty()
          ? fileSystem.search(kDefaultControlFileName, LookupKind::kOrdinaryFilesOnly).storedName
          : commandLineText;
  if (controlFileName.empty() || controlFileName.find('?') != std::string::npos) {
    console.lineEnd();
    console.printText(kUsageCommand);
    console.lineEnd();
    console.lineEnd();
    end(Ending::kUsage, {kUsageDefault});
  }
  const SearchResult found = fileSystem.search(controlFileName, LookupKind::kOrdinaryFilesOnly);
  if (!found.found) end(Ending::kFileNotFound, {"File not found: ", commandLineText});

  loadHostBoardList(*this);

  auto stream = namesOneFile(controlFileName) ? fileSystem.open(found.path) : nullptr;
  if (!stream) end(Ending::kCannotOpen, {"File cannot be opened: ", controlFileName});
  controlFile_ = std::make_unique<ControlFileReader>(std::move(stream));

  console.printText("= Reading ");
  console.printText(upperCase(controlFileName));
  console.printText("...");
  savedCursor = console.cursor();
  lineNumber = 0;
  restrictDepth = 0;
}

void Run::readLines() {
  while (!controlFile_->atEnd()) {
    controlFile_->readLine(rawLine);
    ++lineNumber;
    console.moveTo(savedCursor);
    console.printText(progressCounter_.next());
    if (rawLine.find(kTab) != std::string::npos) {
      std::replace(rawLine.begin(), rawLine.end(), kTab, kBlank);
    }
    assignNormalized(rawLine, normalizedLine);
    if (!normalizedLine.empty() && normalizedLine.front() == ';') continue;
    if (!runKeywordChecks(*this, normalizedLine) && !normalizedLine.empty()) {
      reporter().lineWithoutKeyword(lineNumber, rawLine, normalizedLine);
    }
    pollEscape();
  }
}

void Run::pollEscape() {
  const auto key = console.pollKey();
  if (key && *key == Key::plain(kEscape)) {
    end(Ending::kAborted, {"Abort!"});
  }
}

void Run::endOfRun() {
  console.lineEnd();
  if (restrictDepth > 0) reporter().warn(Warning::kRestrictWithoutEnd);
  if (restrictDepth < 0) reporter().warn(Warning::kEndRestrictWithoutRestrict);
  closeControlFile();
  if (errorCount == 0) end(Ending::kDone, {"Done."});
  end(Ending::kDone, {formatNumberDigits(static_cast<double>(errorCount)), " errors found."});
}

}  // namespace zovida
