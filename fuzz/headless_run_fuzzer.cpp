// A whole headless run on fuzzed input in an in-memory folder. The input is split by 16-bit
// lengths in its first bytes into CONFIG.CTL, the typed-ahead keys, the keys given at prompts,
// and the control file (the rest).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "files/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts =
      zovida::fuzz::splitByLengths(std::string_view(reinterpret_cast<const char*>(data), size), 4);
  const std::string_view configCtl = parts[0];
  const std::string_view typedAhead = parts[1];
  const std::string_view promptKeys = parts[2];
  const std::string_view controlFile = parts[3];

  zovida::MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", std::string(configCtl));
  folder.addFile("ZIB.CTL", std::string(controlFile));
  // Something for the path keywords to find.
  folder.addFolder("TEMP");
  folder.addFile("NEWS.TXT", "news");
  const auto run = zovida::harness::runChecker(folder, "", typedAhead, promptKeys);
  zovida::fuzz::requireSoundRun(run, typedAhead.size() + promptKeys.size());
  return 0;
}
