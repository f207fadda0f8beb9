// The checker never writes a file: a whole run of the real executable under strace opens nothing
// for writing and creates, truncates, renames or removes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/binary_test_support.h"
#include "driver/run_test_support.h"

namespace zovida::harness {
namespace {

namespace fs = std::filesystem;

// The file-changing system calls, and the open calls with the flags that would allow a write.
constexpr const char* kTracedCalls =
    "open,openat,openat2,creat,truncate,ftruncate,rename,renameat,renameat2,unlink,unlinkat,"
    "mkdir,mkdirat";
constexpr const char* kWritingFlags[] = {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC"};

// Returns the program's path from PATH, or empty when it is not there.
std::string findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Returns the calls of the trace that could change a file: an open with a writing flag, or any
// call that is no open at all (only the calls above are traced).
std::string writesIn(const std::string& trace) {
  std::istringstream lines(trace);
  std::string line;
  std::string writes;
  while (std::getline(lines, line)) {
    if (line.find("+++ exited") != std::string::npos || line.find("resumed>") != std::string::npos)
      continue;
    const bool isOpen = line.find(" open(") != std::string::npos ||
                        line.find(" openat(") != std::string::npos ||
                        line.find(" openat2(") != std::string::npos;
    bool writing = !isOpen;
    for (const char* flag : kWritingFlags) writing |= line.find(flag) != std::string::npos;
    if (writing) writes += line + "\n";
  }
  return writes;
}

TEST(NeverWrites, TraceReaderFindsEveryWrite) {
  EXPECT_EQ(writesIn("7 openat(AT_FDCWD, \"CONFIG.CTL\", O_RDONLY|O_CLOEXEC) = 3\n"
                     "7 +++ exited with 0 +++\n"),
            "");
  const std::string writes[] = {
      "7 openat(AT_FDCWD, \"x\", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 3",
      "7 open(\"x\", O_RDWR) = 3",
      "8 openat(AT_FDCWD, \"x\", O_RDONLY|O_TRUNC <unfinished ...>",
      "7 rename(\"x\", \"y\") = 0",
      "7 unlinkat(AT_FDCWD, \"y\", 0) = 0",
      "7 mkdir(\"z\", 0777) = -1 EEXIST (File exists)",
  };
  for (const std::string& line : writes) EXPECT_EQ(writesIn(line + "\n"), line + "\n");
}

TEST(NeverWrites, WholeRunUnderStrace) {
  const std::string strace = findProgram("strace");
  if (strace.empty()) GTEST_SKIP() << "strace is not installed";
  TemporaryFolder traceFolder;
  const std::string traceFile = traceFolder.at("trace").string();
  // ASan's leak check cannot run under a tracer; the trace is what this test needs.
  const std::vector<std::string> environment = {"ASAN_OPTIONS=detect_leaks=0"};
  if (runProgram(traceFolder.path(),
                 {{strace, "-o", traceFile, "/bin/true"}, "", false, environment})
          .exitCode != 0) {
    GTEST_SKIP() << "strace cannot trace here (ptrace not permitted)";
  }

  TemporaryFolder board;
  board.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  fs::create_directory(board.at("TEMP"));
  board.write("NEWS.TXT", "news");
  board.write("zib.ctl",
              "SYSID TOOLONGSYSID\r\nTEMPDIR TEMP\r\nNEWS news.txt\r\nBULLETIN missing.txt\r\n"
              "RESTRICT\r\nRESTRICT\r\nENDRESTRICT\r\nMSGAREA 1 GEN \"General\"\r\n"
              "MSGAREA 1 GEN \"Nowhere\"\r\n");
  const ProgramOutcome outcome =
      runProgram(board.path(), {{strace, "-f", "-qq", "-e", std::string("trace=") + kTracedCalls,
                                 "-o", traceFile, ZOVIDA_BINARY},
                                std::string(20, 'c'),
                                false,
                                environment});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_NE(outcome.finalScreen().find("= Reading ZIB.CTL..."), std::string::npos)
      << outcome.output;

  std::ifstream traceStream(traceFile);
  const std::string trace((std::istreambuf_iterator<char>(traceStream)),
                          std::istreambuf_iterator<char>());
  // The trace saw the checker's own reads.
  EXPECT_NE(trace.find("/CONFIG.CTL\", O_RDONLY"), std::string::npos) << trace;
  EXPECT_NE(trace.find("/zib.ctl\", O_RDONLY"), std::string::npos) << trace;
  EXPECT_EQ(writesIn(trace), "") << trace;
}

}  // namespace
}  // namespace zovida::harness
