// Linting one control file: the checker's run of the checks (run/check_control_file.h) with no
// screen, the LintReporter in place of the screen reports and no keys, so no prompt is asked and
// every problem is listed in the order the checker finds them. A name that cannot be one readable
// control file is refused before the run, with a message for standard error. A format that
// cannot write ends the lint (throws RunEnded, Ending::kOutputFailure).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_system.h"
#include "lint/diagnostic.h"
#include "run/check_control_file.h"

namespace zovida {

enum class LintStatus {
  kClean,         // no problem and no warning
  kFound,         // at least one problem or warning went to the format
  kUnreadable,    // the control file is missing, a folder, or cannot be opened
  kNoHostConfig,  // CONFIG.CTL is missing or cannot be read: no file can be checked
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

// The run of lintControlFile on bytes that open() gives, such as an editor's text: CONFIG.CTL
// and the lines' paths are found by fileSystem, and the diagnostics name file.
LintResult lintControlBytes(const FileSystem& fileSystem, const ControlFileOpener& open,
                            const LintedFile& file, DiagnosticFormat& format,
                            LintWarnings warnings = {});

}  // namespace zovida
