// TerminalKeyboard: keys from the terminal, unechoed, one key per keystroke (key_decoder.h). It
// reads the terminal through a file description of its own, with O_ASYNC, so that the terminal
// sends SIGIO when input arrives: a poll costs one flag read while nothing has arrived, and reads
// the terminal once input has, so every poll sees every key that has arrived, in order. Bytes
// read wait in a queue until polls take their keys. A key cut short (a lone ESC, the start of a
// sequence) is waited for up to the ESC delay. wait() sleeps on the terminal and the wake-up
// pipe of EndingSignals, serving the session's signals meanwhile, and stops when a request to end
// the run comes (Ctrl+C at a prompt ends the run at once). A Ctrl+C, Ctrl+Z or Ctrl+\ that the
// terminal reports as a sequence (xterm's modifyOtherKeys, "CSI u") is no key: it raises the
// signal the terminal would have raised for the keystroke, as the terminal's modes name it. ESC
// ESC is Alt+ESC only when both came in one read; typed one by one they are two ESCs. When the
// terminal cannot be opened again, it reads standard input and looks at it on every poll.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "keys/keyboard.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_session.h"

namespace zovida {

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalSession& session);
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  std::optional<Key> poll() override {
    session_.serviceSignals();
    if (queued_.empty() && !TerminalSignals::inputArrived()) return std::nullopt;
    return take();
  }
  std::optional<Key> wait() override;

 private:
  // Takes the next key that has arrived; nullopt when none.
  std::optional<Key> take();
  // Decodes the next key that has arrived, waiting the ESC delay for the rest of one cut short.
  // REQUIRES: !queued_.empty().
  DecodedKey decodeNext();
  // decodeKey of the bytes waiting, but for ESC ESC that came in two reads, which is ESC.
  std::optional<DecodedKey> decodeWaiting(bool complete) const;
  // Returns true iff key, reported as a sequence, is a keystroke the terminal makes a signal of;
  // then sends that signal as the terminal would, to its foreground process group.
  bool signalledAsTheTerminalWould(Key key) const;
  // Appends to the queue what the terminal holds now.
  void readArrived();
  // Waits up to timeoutMs (-1: no limit) for input on the terminal or a wake-up. Returns false
  // when the time ran out or the terminal has hung up.
  bool awaitInput(int timeoutMs);

  TerminalSession& session_;
  int fd_;
  bool ownFd_;
  // The bytes read and not yet taken as keys, taken from the front without moving the rest,
  // and where each read ended.
  class Queue {
   public:
    bool empty() const { return taken_ == bytes_.size(); }
    std::string_view waiting() const { return std::string_view(bytes_).substr(taken_); }
    void add(std::string_view more) {
      if (taken_ > bytes_.size() / 2) {  // each byte moves at most once on average
        bytes_.erase(0, taken_);
        for (std::size_t& end : readEnds_) end -= taken_;
        taken_ = 0;
      }
      bytes_ += more;
      readEnds_.push_back(bytes_.size());
    }
    void take(std::size_t length) {
      taken_ += length;
      while (!readEnds_.empty() && readEnds_.front() <= taken_) readEnds_.pop_front();
    }
    // Returns true iff the first length bytes waiting came in one read.
    bool inOneRead(std::size_t length) const {
      return !readEnds_.empty() && readEnds_.front() >= taken_ + length;
    }

   private:
    std::string bytes_;
    std::size_t taken_ = 0;
    std::deque<std::size_t> readEnds_;  // the ends of the reads not yet taken whole, in order
  };
  Queue queued_;
  bool hungUp_ = false;
};

}  // namespace zovida
