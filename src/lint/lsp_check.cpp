#include "lint/lsp_check.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"
#include "files/caching_file_system.h"
#include "files/file_stream.h"
#include "files/host_file_system.h"
#include "files/memory_file_system.h"
#include "lint/file_hint_warnings.h"
#include "lint/lint_file.h"
#include "run/dosbox_conf_drives.h"

namespace zovida {
namespace {

constexpr char kQuote = '"';

// The word at column, or the name between quotes when a quote comes just before it.
std::string_view wordAt(std::string_view rawLine, std::size_t column) {
  if (column >= rawLine.size()) return {};
  const std::string_view rest = rawLine.substr(column);
  const bool quoted = column > 0 && rawLine[column - 1] == kQuote;
  return rest.substr(0, rest.find(quoted ? kQuote : kBlank));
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
    problem.replacement = diagnostic.suggestion;
    if (problem.replacement.empty()) problem.replacement = diagnostic.meantKeyword;
  }
  void finish() override {}

 private:
  std::vector<Problem>& problems_;
};

// The lint's run over the bytes open() gives, from folder, as the lint runs after -C folder.
LintResult lintFrom(const std::string& folder, const ControlFileOpener& open,
                    const std::string& path, DiagnosticFormat& format, LintWarnings warnings,
                    std::vector<std::string>& setupProblems) {
  std::error_code error;
  // The process's folder is the search's current folder, as for the lint after -C.
  std::filesystem::current_path(std::filesystem::path(std::u8string(folder.begin(), folder.end())),
                                error);
  if (error)
    return {LintStatus::kUnreadable, "cannot change to " + folder + ": " + error.message()};
  const ConfDrives emulatorDrives = readConfDrivesFromEnvironment();
  setupProblems = emulatorDrives.problems;
  const std::unique_ptr<FileSystem> disk =
      hostFileSystem(emulatorDrives.folders, nameViewFromEnvironment());
  const CachingFileSystem fileSystem(*disk);
  return lintControlBytes(fileSystem, open, LintedFile{path, path}, format, warnings);
}

bool checked(const LintResult& result) {
  return result.status == LintStatus::kClean || result.status == LintStatus::kFound;
}

}  // namespace

DocumentCheck checkDocument(const EditorText& text, const std::string& path,
                            const std::string& folder, LintWarnings warnings) {
  DocumentCheck check;
  ProblemFormat format(check.problems);
  const LintResult result = lintFrom(
      folder, [&] { return std::make_unique<MemoryByteStream>(text.controlFileBytes()); }, path,
      format, warnings, check.setupProblems);
  if (!checked(result)) check.failure = result.message;
  return check;
}

std::vector<Problem> checkFileOnDisk(const std::string& path, const std::string& folder,
                                     LintWarnings warnings) {
  if (path.empty() || !warnings.fileHints) return {};
  std::vector<Problem> found;
  ProblemFormat format(found);
  std::vector<std::string> setupProblems;  // told with the editor's text
  const LintResult result = lintFrom(
      folder, [&] { return openRegularFile(path); }, path, format, warnings, setupProblems);
  if (!checked(result)) return {};
  std::vector<Problem> onDisk;
  for (Problem& problem : found) {
    if (problem.kind != kLfLineEndKind && problem.kind != kByteOrderMarkKind &&
        problem.kind != kUtf8BoardNameKind) {
      continue;
    }
    if (problem.line != 1) {
      problem.message = "line " + std::to_string(problem.line) + " on disk: " + problem.message;
    }
    problem.line = 1;
    problem.column = 0;
    problem.width = 0;
    problem.replacement.clear();  // the lines on disk are not the editor's
    onDisk.push_back(std::move(problem));
  }
  return onDisk;
}

}  // namespace zovida
