// The lint on fuzzed files. The input is split by a 16-bit length in its first bytes into
// CONFIG.CTL and the control file. The file is linted in each format: every run ends with a
// status, the JSON document parses and agrees with the gcc lines, and no output holds a control
// code but its line ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_support.h"
#include "lint/formats.h"
#include "lint/lint_file.h"
#include "files/memory_file_system.h"
#include "screen/screen_test_support.h"

namespace {

using zovida::fuzz::require;

struct Linted {
  zovida::LintStatus status;
  std::string output;
};

Linted lint(const zovida::MemoryFileSystem& folder, zovida::FormatKind kind) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* output = open_memstream(&buffer, &size);
  require(output != nullptr, "open_memstream");
  Linted linted;
  {
    const auto format = kind == zovida::FormatKind::kJson  ? zovida::makeJsonFormat(output)
                        : kind == zovida::FormatKind::kGcc ? zovida::makeGccFormat(output)
                                                           : zovida::makeTtyFormat(output, false);
    linted.status = zovida::lintControlFile(folder, "", *format).status;
    format->finish();
  }
  std::fclose(output);
  linted.output.assign(buffer, size);
  std::free(buffer);
  return linted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts =
      zovida::fuzz::splitByLengths(std::string_view(reinterpret_cast<const char*>(data), size), 2);
  zovida::MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", std::string(parts[0]));
  folder.addFile("ZIB.CTL", std::string(parts[1]));
  folder.addFolder("TEMP");

  const Linted gcc = lint(folder, zovida::FormatKind::kGcc);
  const Linted tty = lint(folder, zovida::FormatKind::kTty);
  const Linted json = lint(folder, zovida::FormatKind::kJson);
  require(gcc.status == zovida::LintStatus::kClean || gcc.status == zovida::LintStatus::kFound,
          "a present CONFIG.CTL and control file are always checked");
  require(gcc.status == tty.status && gcc.status == json.status, "every format, one status");
  for (const Linted* linted : {&gcc, &tty, &json}) {
    require(zovida::harness::isShowableText(linted->output) &&
                linted->output.find('\f') == std::string::npos,
            "no control code in the output");
  }
  std::size_t gccLines = 0;
  for (const char byte : gcc.output) gccLines += byte == '\n';
  const auto document = nlohmann::json::parse(json.output, nullptr, false);
  require(!document.is_discarded() && document.is_array(), "the JSON output parses");
  require(document.size() == gccLines, "one JSON object per gcc line");
  require((gccLines > 0) == (gcc.status == zovida::LintStatus::kFound), "found iff listed");
  for (const auto& object : document) {
    require(object.at("line").get<long>() >= 0 && object.at("column").get<long>() >= 1 &&
                object.at("raw_line").is_string() && object.at("message").is_string(),
            "each object locates its problem");
  }
  return 0;
}
