#include "keys/stream_keyboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace zovida {
namespace {

TEST(StreamKeyboard, BytesArePlainKeysAndZeroStartsAnExtendedKey) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string bytes(
      "c\0\x48"
      "\x1b\0",
      5);
  ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), 5);
  close(fds[1]);
  StreamKeyboard keyboard(fds[0]);
  EXPECT_EQ(keyboard.poll(), Key::plain('c'));
  EXPECT_EQ(keyboard.wait(), Key::scan(0x48));
  EXPECT_EQ(keyboard.poll(), Key::plain(27));
  EXPECT_EQ(keyboard.poll(), Key::plain(0));  // a lone 0 at the very end
  EXPECT_EQ(keyboard.poll(), std::nullopt);
  EXPECT_EQ(keyboard.wait(), std::nullopt);
  close(fds[0]);
}

TEST(StreamKeyboard, KeysThatArriveLateStillCountAsTypedAhead) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::thread writer([&] {
    usleep(20000);
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    close(fds[1]);
  });
  StreamKeyboard keyboard(fds[0]);
  EXPECT_EQ(keyboard.poll(), Key::plain('x'));
  writer.join();
  close(fds[0]);
}

// A wait tells whether its key was there before it began (files cannot have changed meanwhile)
// or came while it waited.
TEST(StreamKeyboard, AWaitTellsWhetherItsKeyWasWaiting) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "ab", 2), 2);
  StreamKeyboard keyboard(fds[0]);
  EXPECT_EQ(keyboard.wait(), Key::plain('a'));
  EXPECT_TRUE(keyboard.keyWasWaiting());
  EXPECT_EQ(keyboard.wait(), Key::plain('b'));
  EXPECT_TRUE(keyboard.keyWasWaiting());
  std::thread writer([&] {
    usleep(20000);
    ASSERT_EQ(write(fds[1], "c", 1), 1);
    close(fds[1]);
  });
  EXPECT_EQ(keyboard.wait(), Key::plain('c'));
  EXPECT_FALSE(keyboard.keyWasWaiting());
  writer.join();
  close(fds[0]);
}

}  // namespace
}  // namespace zovida
