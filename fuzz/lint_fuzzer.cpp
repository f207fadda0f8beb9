// The lint on fuzzed files. The input is split by a 16-bit length in its first bytes into
// CONFIG.CTL and the control file. The file is linted once, each diagnostic written in every
// format: the run ends with a status, the JSON document parses and agrees with the gcc lines,
// and no output holds a control code but its line ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "files/memory_file_system.h"
#include "fuzz_support.h"
#include "lint/formats.h"
#include "lint/lint_file.h"
#include "screen/screen_test_support.h"

namespace {

using zovida::fuzz::require;

// One format's output, written into memory.
class Output {
 public:
  Output() : stream_(open_memstream(&buffer_, &size_)) { require(stream_ != nullptr, "memstream"); }
  ~Output() {
    std::fclose(stream_);
    std::free(buffer_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::FILE* stream() const { return stream_; }
  std::string text() {
    std::fflush(stream_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

// Hands every diagnostic to each format: one lint run serves all three.
class EveryFormat : public zovida::DiagnosticFormat {
 public:
  EveryFormat(Output& gcc, Output& tty, Output& json) {
    formats_[0] = zovida::makeGccFormat(gcc.stream());
    formats_[1] = zovida::makeTtyFormat(tty.stream(), false);
    formats_[2] = zovida::makeJsonFormat(json.stream());
  }
  void add(const zovida::LintedFile& file, const zovida::Diagnostic& diagnostic) override {
    for (const auto& format : formats_) format->add(file, diagnostic);
  }
  void finish() override {
    for (const auto& format : formats_) format->finish();
  }

 private:
  std::unique_ptr<zovida::DiagnosticFormat> formats_[3];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts =
      zovida::fuzz::splitByLengths(std::string_view(reinterpret_cast<const char*>(data), size), 2);
  zovida::MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", std::string(parts[0]));
  folder.addFile("ZIB.CTL", std::string(parts[1]));
  folder.addFolder("TEMP");

  Output gccOutput, ttyOutput, jsonOutput;
  EveryFormat formats(gccOutput, ttyOutput, jsonOutput);
  const zovida::LintStatus status = zovida::lintControlFile(folder, "", formats).status;
  formats.finish();
  require(status == zovida::LintStatus::kClean || status == zovida::LintStatus::kFound,
          "a present CONFIG.CTL and control file are always checked");
  const std::string gcc = gccOutput.text();
  const std::string tty = ttyOutput.text();
  const std::string json = jsonOutput.text();
  for (const std::string* output : {&gcc, &tty, &json}) {
    require(zovida::harness::isShowableText(*output) && output->find('\f') == std::string::npos,
            "no control code in the output");
  }
  std::size_t gccLines = 0;
  for (const char byte : gcc) gccLines += byte == '\n';
  const auto document = nlohmann::json::parse(json, nullptr, false);
  require(!document.is_discarded() && document.is_array(), "the JSON output parses");
  require(document.size() == gccLines, "one JSON object per gcc line");
  require((gccLines > 0) == (status == zovida::LintStatus::kFound), "found iff listed");
  for (const auto& object : document) {
    require(object.at("line").get<long>() >= 0 && object.at("column").get<long>() >= 1 &&
                object.at("raw_line").is_string() && object.at("message").is_string(),
            "each object locates its problem");
  }
  return 0;
}
