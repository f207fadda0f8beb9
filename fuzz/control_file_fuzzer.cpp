// The control-file reader against a plain statement of the reading rule. The first input byte
// sets how many bytes each read hands out (1 to 256), so lines and CR LF pairs straddle reads;
// the rest is the file.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/control_file.h"
#include "files/files_test_support.h"
#include "fuzz_support.h"

namespace {

using zovida::fuzz::require;
using zovida::harness::TrickleStream;

// The reading rule, byte by byte: the file ends at its first Ctrl-Z; a CR ends a line and takes
// a LF right after it along; a last line needs no terminator.
std::vector<std::string> linesByRule(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(zovida::kCtrlZ));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      line += bytes[i];
      continue;
    }
    lines.push_back(std::move(line));
    line.clear();
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t step = std::size_t{data[0]} + 1;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> expected = linesByRule(file);

  zovida::ControlFileReader reader(std::make_unique<TrickleStream>(file, step));
  std::size_t count = 0;
  while (!reader.atEnd()) {
    require(count < expected.size(), "no more lines than the rule gives");
    const std::span<char> line = reader.readLine();
    require(std::string_view(line.data(), line.size()) == expected[count],
            "each line as the rule gives it");
    ++count;
  }
  require(count == expected.size(), "as many lines as the rule gives");
  return 0;
}
