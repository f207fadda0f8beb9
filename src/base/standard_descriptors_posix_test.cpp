#include "base/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <vector>

namespace zovida {
namespace {

// Exit codes of the child, one per property broken.
constexpr int kFileTookAStandardPlace = 10;
constexpr int kHeldOneNotReadOnly = 11;
constexpr int kHeldOutputWritable = 12;
constexpr int kHeldInputNotAtEnd = 13;
constexpr int kOpenOneDisturbed = 14;

// In a child: closes the descriptors, holds them, and checks what the run would see.
int heldChild(const std::vector<int>& closed) {
  const pid_t child = ::fork();
  if (child == 0) {
    for (int descriptor : closed) ::close(descriptor);
    holdClosedStandardDescriptors();
    if (::open("/dev/null", O_RDONLY) <= STDERR_FILENO) ::_exit(kFileTookAStandardPlace);
    for (int descriptor : closed) {
      if ((::fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY) ::_exit(kHeldOneNotReadOnly);
      if (descriptor != STDIN_FILENO && (::write(descriptor, "x", 1) != -1 || errno != EBADF)) {
        ::_exit(kHeldOutputWritable);
      }
      char byte;
      if (descriptor == STDIN_FILENO && ::read(descriptor, &byte, 1) != 0) {
        ::_exit(kHeldInputNotAtEnd);
      }
    }
    for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      const bool wasClosed = std::find(closed.begin(), closed.end(), descriptor) != closed.end();
      if (!wasClosed && ::fcntl(descriptor, F_GETFD) == -1) ::_exit(kOpenOneDisturbed);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardDescriptors, ClosedOnesAreHeldSoNoFileTakesTheirPlace) {
  const std::vector<std::vector<int>> cases = {{}, {0}, {1}, {2}, {0, 2}, {0, 1, 2}};
  for (const auto& closed : cases) {
    EXPECT_EQ(heldChild(closed), 0) << "closed: " << ::testing::PrintToString(closed);
  }
}

}  // namespace
}  // namespace zovida
