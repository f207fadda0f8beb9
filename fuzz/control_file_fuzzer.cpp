// The control-file reader against a plain statement of the reading rule (files_test_support.h),
// TABs handed out as blanks. The first input byte sets how many bytes each read
// hands out (1 to 256), so lines and CR LF pairs straddle reads; the rest is the file.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run/control_file_reader.h"
#include "files/files_test_support.h"
#include "fuzz_support.h"

namespace {
using zovida::fuzz::require;
using zovida::harness::TrickleStream;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t step = std::size_t{data[0]} + 1;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> expected = zovida::harness::linesByThePlainRule(file);
  for (std::string& line : expected) std::replace(line.begin(), line.end(), '\t', ' ');

  zovida::ControlFileReader reader(std::make_unique<TrickleStream>(file, step));
  std::size_t count = 0;
  while (!reader.atEnd()) {
    require(count < expected.size(), "no more lines than the rule gives");
    require(reader.readLine() == expected[count], "each line as the rule gives it");
    ++count;
  }
  require(count == expected.size(), "as many lines as the rule gives");
  return 0;
}
