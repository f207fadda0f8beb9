#include "driver/run.h"

#include <algorithm>

#include "driver/keyword_table.h"
#include "driver/usage_text.h"
#include "screen/number_item.h"
#include "base/run_ended.h"
#include "base/text.h"
#include "report/screen_reporter.h"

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

void Run::end(int exitCode) {
  closeControlFile();
  throw RunEnded{exitCode};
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
    console.printText(kUsageDefault);
    console.lineEnd();
    end(0);
  }
  const SearchResult found = fileSystem.search(controlFileName, LookupKind::kOrdinaryFilesOnly);
  if (!found.found) {
    console.printText("File not found: ");
    console.printText(commandLineText);
    console.lineEnd();
    end(0);
  }

  loadHostBoardList(*this);

  auto stream = namesOneFile(controlFileName) ? fileSystem.open(found.path) : nullptr;
  if (!stream) {
    console.printText("File cannot be opened: ");
    console.printText(controlFileName);
    console.lineEnd();
    end(1);
  }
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
    runKeywordChecks(*this, normalizedLine);
    pollEscape();
  }
}

void Run::pollEscape() {
  const auto key = console.pollKey();
  if (key && *key == Key::plain(kEscape)) {
    console.printText("Abort!");
    console.lineEnd();
    end(0);
  }
}

void Run::endOfRun() {
  console.lineEnd();
  if (restrictDepth > 0) reporter().warn(Warning::kRestrictWithoutEnd);
  if (restrictDepth < 0) reporter().warn(Warning::kEndRestrictWithoutRestrict);
  closeControlFile();
  if (errorCount > 0) {
    console.printText(formatNumberDigits(static_cast<double>(errorCount)));
    console.printText(" errors found.");
  } else {
    console.printText("Done.");
  }
  console.lineEnd();
  end(0);
}

}  // namespace zovida
