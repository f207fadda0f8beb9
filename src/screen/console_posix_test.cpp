// Console::pollKey asks the keyboard's pollsEnded() flag instead of polling once the keyboard's
// polls have ended: held against the keyboard's own polls on the same keys.
#include "screen/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "keys/stream_keyboard.h"
#include "screen/headless.h"

namespace zovida {
namespace {

// The read end of a pipe that holds bytes and whose write end is closed.
int pipeHolding(const std::string& bytes) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fds[1]);
  return fds[0];
}

// A keyboard reading bytes from such a pipe.
struct PipedKeys {
  explicit PipedKeys(const std::string& bytes) : readEnd(pipeHolding(bytes)) {}
  ~PipedKeys() { close(readEnd); }
  PipedKeys(const PipedKeys&) = delete;
  PipedKeys& operator=(const PipedKeys&) = delete;

  int readEnd;
  StreamKeyboard keyboard{readEnd};
};

TEST(Console, PollsTakeWhatTheKeyboardsOwnPollsTake) {
  std::mt19937 random(17);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % 4 == 0 ? 0 : random() % 256);
    PipedKeys plain(bytes);
    PipedKeys viaConsole(bytes);
    Screen screen;
    SnapshotDisplay display;
    Console console(screen, viaConsole.keyboard, display);
    for (std::size_t poll = 0; poll < bytes.size() + 3; ++poll) {
      const bool ended = plain.keyboard.pollsEnded();
      const std::optional<Key> expected = plain.keyboard.poll();
      ASSERT_EQ(console.pollKey(), expected) << "round " << round << " poll " << poll;
      ASSERT_EQ(viaConsole.keyboard.pollsEnded(), plain.keyboard.pollsEnded());
      // Once ended, the keyboard's own polls take nothing either.
      if (ended) {
        ASSERT_EQ(expected, std::nullopt);
      }
    }
    EXPECT_TRUE(viaConsole.keyboard.pollsEnded());
    EXPECT_EQ(console.waitKey(), std::nullopt);
  }
}

}  // namespace
}  // namespace zovida
