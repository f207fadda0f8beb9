// Headless mode with keys from a pipe that never writes (zedoruru < fifo): the first poll waits
// for ever, and a signal ends the run there with its final snapshot: Ctrl+C (SIGINT) as
// Ctrl+Break with exit code 0, any other signal that would end the process with 128 + its number.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"
#include "files/shell_test_support.h"

namespace zovida {
namespace {

using harness::configCtlWithBoards;
using harness::screenOf;
using harness::TemporaryFolder;
using harness::waitsInPoll;

struct Ended {
  int exitCode = -1;
  std::string output;
};

// Starts the checker in folder with standard input from the pipe keys, sends it the signal once
// it waits, and returns how it ended.
Ended runUntilSignal(const TemporaryFolder& folder, int number) {
  const std::string keys = folder.at("keys").string();
  const std::string output = folder.at("output").string();
  const int writer = ::open(keys.c_str(), O_RDWR);  // held open: the pipe never ends
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::open(keys.c_str(), O_RDONLY), STDIN_FILENO);
    ::dup2(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
    // The checker keeps a signal ignored at its start, as a shell's background job has SIGINT:
    // it starts with the signal at its default, whoever started the test.
    ::signal(number, SIG_DFL);
    ::alarm(harness::kHangSeconds);
    ::execl(ZOVIDA_BINARY, ZOVIDA_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!waitsInPoll(child) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, number);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(writer);
  Ended ended;
  if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
  ended.output = folder.read("output");
  return ended;
}

TEST(HeadlessSignals, EndTheWaitForKeysFromAPipe) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  folder.write("zib.ctl", "MAXLIMIT 5\r\n");
  ASSERT_EQ(::mkfifo(folder.at("keys").c_str(), 0600), 0);
  for (int number : {SIGINT, SIGTERM, SIGHUP, SIGUSR2}) {
    const Ended ended = runUntilSignal(folder, number);
    EXPECT_EQ(ended.exitCode, number == SIGINT ? 0 : 128 + number) << "signal " << number;
    EXPECT_EQ(ended.output,
              screenOf({"ZOVIDA 0.4", "Reading message board names from CONFIG.CTL file which is"}))
        << "signal " << number;
  }
}

}  // namespace
}  // namespace zovida
