// Linting one control file: the interactive checker's start-up and line loop with no screen,
// the LintReporter in place of the screen reports and no keys, so no prompt is asked and every
// problem is listed in the order the checker finds them. A name that cannot be one readable control
// file is refused before the run, with a message for standard error.
#pragma once

#include <string>
#include <string_view>

#include "files/file_system.h"
#include "lint/diagnostic.h"

namespace zovida {

enum class LintStatus {
  kClean,          // no problem and no warning
  kFound,          // at least one problem or warning went to the format
  kUnreadable,     // the control file is missing, a folder, or cannot be opened
  kNoHostConfig,   // CONFIG.CTL is missing or cannot be read: no file can be checked
  kOutputFailure,  // the output cannot be written: nothing more can be reported
};

struct LintResult {
  LintStatus status = LintStatus::kClean;
  std::string message;  // for standard error, when the file was not checked
};

// name: as given on the command line; empty for the default, zib.ctl in the current folder,
// found as the checker finds it. Diagnostics name the file that was found by its path from
// startFolder (lint/path_from_start.h), and by the name as given or its stored name.
// warnings: the warnings to give besides the checker's.
LintResult lintControlFile(const FileSystem& fileSystem, std::string_view name,
                           DiagnosticFormat& format, LintWarnings warnings = {},
                           const std::string& startFolder = {});

}  // namespace zovida
