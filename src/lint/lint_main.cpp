// zedoruru-lint: the checker's checks for scripts, CI and editors. Thin: parses the options,
// changes folder, picks the format by the output, lints each file and maps the results to the
// exit status (0 nothing found, 1 found, 2 usage error, a file that cannot be checked, or output
// that cannot be written).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/checked_write.h"
#include "base/environment.h"
#include "base/error_line.h"
#include "base/run_ended.h"
#include "base/standard_descriptors.h"
#include "files/caching_file_system.h"
#include "files/host_file_system.h"
#include "files/host_path.h"
#include "lint/colour_choice.h"
#include "lint/formats.h"
#include "lint/lint_file.h"
#include "lint/lint_host.h"
#include "lint/lint_options.h"
#include "lint/lsp_channel.h"
#include "lint/lsp_loop.h"
#include "run/dosbox_conf_drives.h"
#include "run/out_of_memory.h"
#include "screen/shown_text.h"

namespace {

constexpr int kNothingFound = 0;
constexpr int kFound = 1;
constexpr int kCannotCheck = 2;
// Big enough that a terminal is written in few large pieces, never once per diagnostic.
constexpr std::size_t kOutputBuffer = 1 << 16;

// Messages quote file names and options: like GNU tools' diagnostics they never carry a control
// code, wherever standard error goes.
void say(const std::string& message, const zovida::LintOutput& output) {
  zovida::flushOrNote(stdout);  // what the document holds so far comes first
  const std::string shown =
      zovida::shownFileName(message, zovida::Destination{true, output.utf8()});
  zovida::writeErrorLine("zedoruru-lint", shown);
}

int failWith(const std::string& message, const zovida::LintOutput& output) {
  say(message, output);
  return kCannotCheck;
}

std::unique_ptr<zovida::DiagnosticFormat> makeFormat(const zovida::LintOptions& options,
                                                     const zovida::LintOutput& output) {
  const zovida::Destination destination{output.terminal(), output.utf8()};
  const auto kind = options.format.value_or(output.terminal() ? zovida::FormatKind::kTty
                                                              : zovida::FormatKind::kGcc);
  switch (kind) {
    case zovida::FormatKind::kGcc:
      return zovida::makeGccFormat(stdout, destination);
    case zovida::FormatKind::kJson:
      return zovida::makeJsonFormat(stdout, destination);
    case zovida::FormatKind::kTty: {
      const std::optional<std::string> noColour = zovida::environmentVariable("NO_COLOR");
      const std::optional<std::string> term = zovida::environmentVariable("TERM");
      return zovida::makeTtyFormat(
          stdout,
          zovida::useColour(options.colour, output.showsColour(),
                            noColour ? noColour->c_str() : nullptr, term ? term->c_str() : nullptr),
          destination);
    }
  }
  return nullptr;
}

// The folder the lint was started in, resolved as the file system resolves the folders it
// searches; empty when it cannot be told (every path is then shown absolute).
std::string startFolder() {
  std::error_code error;
  const auto folder = std::filesystem::canonical(std::filesystem::current_path(error), error);
  return error ? std::string() : zovida::textOfHostPath(folder);
}

// Lints every file of options to standard output; returns the exit status. Throws RunEnded
// (Ending::kOutputFailure) when standard output cannot be written.
int lintAll(const zovida::LintOptions& options, const zovida::LintOutput& output,
            const std::string& start) {
  std::setvbuf(stdout, nullptr, _IOFBF, kOutputBuffer);
  const auto format = makeFormat(options, output);
  const auto finished = [&](int status) {
    format->finish();
    zovida::flushOrEnd(stdout);
    return status;
  };
  // Relative to the folder of the last -C, as every name of the command line is.
  const zovida::ConfDrives emulatorDrives =
      !options.dosboxConf           ? zovida::readConfDrivesFromEnvironment()
      : options.dosboxConf->empty() ? zovida::ConfDrives{}
                                    : zovida::readConfDrives(*options.dosboxConf);
  for (const std::string& problem : emulatorDrives.problems) say(problem, output);
  const zovida::NameView view =
      options.longNames ? zovida::NameView::kLong : zovida::nameViewFromEnvironment();
  std::unique_ptr<zovida::FileSystem> disk;
  try {
    disk = zovida::hostFileSystem(emulatorDrives.folders, view);
  } catch (const std::bad_alloc&) {  // a drive's folder may be as long as the configuration
    return finished(failWith(zovida::outOfMemory("").message, output));
  }
  const std::vector<std::string> files =
      options.files.empty() ? std::vector<std::string>{""} : options.files;
  int status = kNothingFound;
  for (const std::string& file : files) {
    // Search answers are remembered for one file's run, as the interactive checker does.
    const zovida::CachingFileSystem fileSystem(*disk);
    const zovida::LintResult result =
        zovida::lintControlFile(fileSystem, file, *format, options.warnings, start);
    switch (result.status) {
      case zovida::LintStatus::kClean:
        break;
      case zovida::LintStatus::kFound:
        if (status == kNothingFound) status = kFound;
        break;
      case zovida::LintStatus::kUnreadable:
        status = failWith(result.message, output);
        break;
      case zovida::LintStatus::kNoHostConfig:
        return finished(failWith(result.message, output));
    }
  }
  return finished(status);
}

// Writes text to standard output; returns the exit status.
int print(std::string_view text) {
  zovida::writeOrEnd(stdout, text);
  zovida::flushOrEnd(stdout);
  return kNothingFound;
}

int lintMain(const zovida::ParsedLintOptions& parsed, const zovida::LintOutput& output) {
  if (!parsed.error.empty()) {
    failWith(parsed.error, output);
    std::fputs("Try 'zedoruru-lint --help' for more information.\n", stderr);
    return kCannotCheck;
  }
  const zovida::LintOptions& options = parsed.options;
  if (options.help || options.version) {
    if (options.help) {
      return print(std::string(zovida::kLintUsage) + std::string(zovida::kLintManualPointer));
    }
    return print(zovida::kLintVersion);
  }
  if (options.lsp) {
    // Standard output carries the protocol alone; every remark goes to standard error.
    const auto channel = zovida::standardChannel();
    return zovida::runLanguageServer(
        *channel,
        [](const std::string& remark) { zovida::writeErrorLine("zedoruru-lint", remark); },
        options.warnings);
  }
  const std::string start = startFolder();
  for (const std::string& folder : options.folders) {
    if (!zovida::changeFolder(folder)) {
      return failWith("cannot change to " + folder + ": " + std::strerror(errno), output);
    }
  }
  return lintAll(options, output, start);
}

}  // namespace

int main(int argc, char** argv) {
  zovida::holdClosedStandardDescriptors();
  zovida::prepareSignals();
  const zovida::LintOutput output;
  const zovida::ParsedLintOptions parsed =
      zovida::parseLintOptions(zovida::lintArguments(argc, argv));
  try {
    return lintMain(parsed, output);
  } catch (const zovida::RunEnded& failed) {          // standard output cannot be written
    if (failed.message.empty()) return kCannotCheck;  // its reader has gone: quietly
    return failWith(failed.message, output);
  }
}
