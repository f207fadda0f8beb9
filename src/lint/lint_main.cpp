// zedoruru-lint: the checker's checks for scripts, CI and editors. Thin: parses the options,
// changes folder, picks the format by the output, lints each file and maps the results to the
// exit status (0 nothing found, 1 found, 2 usage error or a file that cannot be checked).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/caching_file_system.h"
#include "files/dosbox_conf_drives.h"
#include "files/host_file_system.h"
#include "files/standard_descriptors.h"
#include "lint/formats.h"
#include "lint/lint_file.h"
#include "lint/lint_host.h"
#include "lint/lint_options.h"
#include "screen/cp437.h"

namespace {

constexpr int kNothingFound = 0;
constexpr int kFound = 1;
constexpr int kCannotCheck = 2;
// Big enough that a terminal is written in few large pieces, never once per diagnostic.
constexpr std::size_t kOutputBuffer = 1 << 16;

void say(const std::string& message) {
  std::fflush(stdout);
  // Messages quote file names and options: never let them reach a terminal as control codes.
  std::fprintf(stderr, "zedoruru-lint: %s\n", zovida::withControlGlyphs(message).c_str());
}

int failWith(const std::string& message) {
  say(message);
  return kCannotCheck;
}

bool colourWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || *noColour == '\0';
}

std::unique_ptr<zovida::DiagnosticFormat> makeFormat(std::optional<zovida::FormatKind> asked,
                                                     const zovida::LintOutput& output) {
  switch (asked.value_or(output.terminal() ? zovida::FormatKind::kTty : zovida::FormatKind::kGcc)) {
    case zovida::FormatKind::kGcc:
      return zovida::makeGccFormat(stdout);
    case zovida::FormatKind::kJson:
      return zovida::makeJsonFormat(stdout);
    case zovida::FormatKind::kTty:
      return zovida::makeTtyFormat(stdout, output.showsColour() && colourWanted());
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  zovida::holdClosedStandardDescriptors();
  const zovida::ParsedLintOptions parsed =
      zovida::parseLintOptions(zovida::lintArguments(argc, argv));
  if (!parsed.error.empty()) {
    failWith(parsed.error);
    std::fputs("Try 'zedoruru-lint --help' for more information.\n", stderr);
    return kCannotCheck;
  }
  const zovida::LintOptions& options = parsed.options;
  if (options.help || options.version) {
    std::fputs(std::string(options.help ? zovida::kLintUsage : zovida::kLintVersion).c_str(),
               stdout);
    return kNothingFound;
  }
  for (const std::string& folder : options.folders) {
    if (!zovida::changeFolder(folder)) {
      return failWith("cannot change to " + folder + ": " + std::strerror(errno));
    }
  }

  const zovida::LintOutput output;
  std::setvbuf(stdout, nullptr, _IOFBF, kOutputBuffer);
  const auto format = makeFormat(options.format, output);
  // Relative to the folder of the last -C, as every name of the command line is.
  const zovida::ConfDrives emulatorDrives =
      !options.dosboxConf           ? zovida::readConfDrivesFromEnvironment()
      : options.dosboxConf->empty() ? zovida::ConfDrives{}
                                    : zovida::readConfDrives(*options.dosboxConf);
  for (const std::string& problem : emulatorDrives.problems) say(problem);
  const std::unique_ptr<zovida::FileSystem> disk = zovida::hostFileSystem(emulatorDrives.folders);
  const std::vector<std::string> files =
      options.files.empty() ? std::vector<std::string>{""} : options.files;
  int status = kNothingFound;
  for (const std::string& file : files) {
    // Search answers are remembered for one file's run, as the interactive checker does.
    const zovida::CachingFileSystem fileSystem(*disk);
    const zovida::LintResult result =
        zovida::lintControlFile(fileSystem, file, *format, options.keywordWarnings);
    if (result.status == zovida::LintStatus::kFound && status == kNothingFound) status = kFound;
    if (result.status == zovida::LintStatus::kUnreadable) status = failWith(result.message);
    if (result.status == zovida::LintStatus::kNoHostConfig) {
      status = failWith(result.message);
      break;
    }
  }
  format->finish();
  std::fflush(stdout);
  return status;
}
