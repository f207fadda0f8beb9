// Keyboard: the poll-one-key interface. A plain key is one byte; an extended key (function or
// cursor key) is byte 0 followed by its scan code. Keys typed ahead wait until a poll takes
// them; nothing empties the buffer.
#pragma once

#include <optional>

namespace zovida {

struct Key {
  unsigned char code = 0;  // the byte of a plain key, the scan code of an extended key
  bool extended = false;
  bool operator==(const Key&) const = default;
  static Key plain(unsigned char c) { return Key{c, false}; }
  static Key scan(unsigned char code) { return Key{code, true}; }
};

inline constexpr unsigned char kEscape = 27;

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Takes one waiting key, without waiting and without echo; nullopt when none is waiting. A
  // keyboard that must wait to know (a stream whose keys all count as typed ahead) stops waiting
  // when a request to end the run comes.
  virtual std::optional<Key> poll() = 0;
  // Waits for one key. Returns nullopt when no key can ever come (input closed) or when a request
  // to end the run came meanwhile (base/ending_request.h).
  virtual std::optional<Key> wait() = 0;
  // True iff the key the last wait() returned was typed before that wait began: no time passed
  // in it. False when the keyboard cannot tell.
  virtual bool keyWasWaiting() const { return false; }

  // True once no poll can ever take a key again (a stream of keys that has ended). A flag, not a
  // call: the console asks it before the poll after every line.
  bool pollsEnded() const { return pollsEnded_; }

 protected:
  void endPolls() { pollsEnded_ = true; }

 private:
  bool pollsEnded_ = false;
};

}  // namespace zovida
