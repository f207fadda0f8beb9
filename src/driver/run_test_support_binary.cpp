#include "driver/run_test_support.h"

namespace zovida::harness {

ProgramOutcome runBinary(const std::filesystem::path& folder, std::vector<std::string> arguments,
                         std::string keys, bool unprivileged) {
  arguments.insert(arguments.begin(), ZOVIDA_BINARY);
  return runProgram(folder, ProgramRun{std::move(arguments), std::move(keys), unprivileged, {}});
}

}  // namespace zovida::harness
