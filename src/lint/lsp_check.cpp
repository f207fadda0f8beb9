#include "lint/lsp_check.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"
#include "files/caching_file_system.h"
#include "files/host_file_system.h"
#include "files/memory_file_system.h"
#include "lint/keyword_suggestion.h"
#include "lint/lint_file.h"
#include "run/dosbox_conf_drives.h"

namespace zovida {
namespace {

std::string_view wordAt(std::string_view rawLine, std::size_t column) {
  if (column >= rawLine.size()) return {};
  const std::string_view rest = rawLine.substr(column);
  return rest.substr(0, rest.find(kBlank));
}

// Keeps each diagnostic whole, with the fix the lint's own answer gives.
class ProblemFormat : public DiagnosticFormat {
 public:
  explicit ProblemFormat(std::vector<Problem>& problems) : problems_(problems) {}

  void add(const LintedFile&, const Diagnostic& diagnostic) override {
    Problem& problem = problems_.emplace_back();
    problem.severity = diagnostic.severity;
    problem.line = diagnostic.line;
    problem.column = diagnostic.column > 0 ? static_cast<std::size_t>(diagnostic.column - 1) : 0;
    const std::string_view word = wordAt(diagnostic.rawLine, problem.column);
    problem.width = word.size();
    problem.kind = diagnostic.kind;
    problem.message = diagnostic.message;
    problem.earlierLines = diagnostic.earlierLines;
    problem.earlierLineCount = diagnostic.earlierLineCount;
    if (diagnostic.kind == kUnknownKeywordKind) {
      if (const auto keyword = keywordCloseTo(upperCase(word))) problem.replacement = *keyword;
    }
  }
  void finish() override {}

 private:
  std::vector<Problem>& problems_;
};

}  // namespace

DocumentCheck checkDocument(const EditorText& text, const std::string& path,
                            const std::string& folder, bool keywordWarnings) {
  DocumentCheck check;
  std::error_code error;
  // The process's folder is the search's current folder, as for the lint after -C.
  std::filesystem::current_path(std::filesystem::path(std::u8string(folder.begin(), folder.end())),
                                error);
  if (error) {
    check.failure = "cannot change to " + folder + ": " + error.message();
    return check;
  }
  const ConfDrives emulatorDrives = readConfDrivesFromEnvironment();
  check.setupProblems = emulatorDrives.problems;
  const std::unique_ptr<FileSystem> disk = hostFileSystem(emulatorDrives.folders);
  const CachingFileSystem fileSystem(*disk);
  ProblemFormat format(check.problems);
  const LintResult result = lintControlBytes(
      fileSystem, [&] { return std::make_unique<MemoryByteStream>(text.controlFileBytes()); },
      LintedFile{path, path}, format, keywordWarnings);
  if (result.status != LintStatus::kClean && result.status != LintStatus::kFound) {
    check.failure = result.message;
  }
  return check;
}

}  // namespace zovida
