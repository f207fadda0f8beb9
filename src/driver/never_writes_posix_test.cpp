// The checker and the lint never write a file: a whole run of each real executable under strace
// opens nothing for writing and creates, truncates, renames or removes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// A board folder whose control file gives reports of every check, and strace to watch a run.
class NeverWritesUnderStrace : public ::testing::Test {
 protected:
  void SetUp() override {
    strace_ = findProgram("strace");
    if (strace_.empty()) GTEST_SKIP() << "strace is not installed";
    if (runProgram(traceFolder_.path(),
                   {{strace_, "-o", traceFile(), "/bin/true"}, "", false, kEnvironment})
            .exitCode != 0) {
      GTEST_SKIP() << "strace cannot trace here (ptrace not permitted)";
    }
    board_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    fs::create_directory(board_.at("TEMP"));
    board_.write("NEWS.TXT", "news");
    board_.write("zib.ctl",
                 "SYSID TOOLONGSYSID\r\nTEMPDIR TEMP\r\nNEWS news.txt\r\nBULLETIN missing.txt\r\n"
                 "RESTRICT\r\nRESTRICT\r\nENDRESTRICT\r\nMSGAREA 1 GEN \"General\"\r\n"
                 "MSGAREA 1 GEN \"Nowhere\"\r\n");
  }

  std::string traceFile() const { return traceFolder_.at("trace").string(); }

  // Runs command in the board folder under strace; returns the trace.
  std::string traceOf(std::vector<std::string> command, std::string keys,
                      ProgramOutcome& outcome) const {
    const std::vector<std::string> strace = {
        strace_, "-f", "-qq", "-e", std::string("trace=") + kTracedCalls, "-o", traceFile()};
    command.insert(command.begin(), strace.begin(), strace.end());
    outcome = runProgram(board_.path(), {command, std::move(keys), false, kEnvironment});
    std::ifstream traceStream(traceFile());
    return std::string(std::istreambuf_iterator<char>(traceStream),
                       std::istreambuf_iterator<char>());
  }

  // ASan's leak check cannot run under a tracer; the trace is what these tests need.
  const std::vector<std::string> kEnvironment = {"ASAN_OPTIONS=detect_leaks=0"};
  std::string strace_;
  TemporaryFolder traceFolder_;
  TemporaryFolder board_;
};

TEST_F(NeverWritesUnderStrace, Checker) {
  ProgramOutcome outcome;
  const std::string trace = traceOf({ZOVIDA_BINARY}, std::string(20, 'c'), outcome);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_NE(outcome.finalScreen().find("5 errors found."), std::string::npos) << outcome.output;
  // The trace saw the checker's own reads.
  EXPECT_NE(trace.find("/CONFIG.CTL\", O_RDONLY"), std::string::npos) << trace;
  EXPECT_NE(trace.find("/zib.ctl\", O_RDONLY"), std::string::npos) << trace;
  EXPECT_EQ(writesIn(trace), "") << trace;
}

TEST_F(NeverWritesUnderStrace, Lint) {
  for (const std::string format : {"--format=gcc", "--format=json", "--format=tty"}) {
    ProgramOutcome outcome;
    const std::string trace = traceOf({ZOVIDA_LINT_BINARY, format, "zib.ctl"}, "", outcome);
    ASSERT_EQ(outcome.exitCode, 1) << format << "\n" << outcome.output;
    EXPECT_NE(trace.find("/zib.ctl\", O_RDONLY"), std::string::npos) << trace;
    EXPECT_EQ(writesIn(trace), "") << format << "\n" << trace;
  }
}

}  // namespace
}  // namespace zovida::harness
