// A whole run on a fuzzed CONFIG.CTL and an empty control file: the input is CONFIG.CTL.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "files/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zovida::MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", std::string(reinterpret_cast<const char*>(data), size));
  folder.addFile("ZIB.CTL", "");
  const auto run = zovida::harness::runChecker(folder);
  zovida::fuzz::requireSoundRun(run, 0);
  zovida::fuzz::require(run.exitCode == 0, "a present CONFIG.CTL never ends the run");
  zovida::fuzz::require(run.snapshots.size() == 1, "no key wait");
  zovida::fuzz::require(run.snapshots.back().find("\nDone.\n") != std::string::npos,
                        "the run reaches its summary");
  return 0;
}
