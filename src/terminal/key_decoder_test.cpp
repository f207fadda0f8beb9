#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "keys/pc_keys.h"

namespace zovida {
namespace {

constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
const Key kUnknown = Key::scan(kScanUnknown);

struct Case {
  std::string bytes;
  Key key;
  std::size_t length;
};

void expectDecoded(const Case& c, bool utf8 = true) {
  const auto decoded = decodeKey(c.bytes, true, utf8);
  ASSERT_TRUE(decoded.has_value()) << "bytes " << testing::PrintToString(c.bytes);
  EXPECT_EQ(decoded->key, c.key) << "bytes " << testing::PrintToString(c.bytes);
  EXPECT_EQ(decoded->length, c.length) << "bytes " << testing::PrintToString(c.bytes);
}

TEST(DecodeKey, BytesArePlainKeys) {
  const Case cases[] = {
      {"a", Key::plain('a'), 1},
      {"c\x1b", Key::plain('c'), 1},
      {"\r", Key::plain(13), 1},
      {"\t", Key::plain(9), 1},
      {"\x7f", Key::plain(8), 1},
      {"\b", Key::plain(8), 1},
      {std::string(1, '\0'), Key::scan(kScanCtrlAt), 1},
      {"\x03", Key::plain(3), 1},
  };
  for (const Case& c : cases) expectDecoded(c);
}

TEST(DecodeKey, Utf8CharacterIsOneKey) {
  const Case cases[] = {
      {"\xc3\xa9", Key::plain(130), 2},  // e-acute
      {"\xc3\xbc"
       "c",
       Key::plain(129), 2},                  // u-umlaut
      {"\xe2\x94\x80", Key::plain(196), 3},  // the box-drawing line
      {"\xe2\x82\xac", kUnknown, 3},         // the euro sign: not in code page 437
      {"\xf0\x9f\x98\x80", kUnknown, 4},     // an emoji
      {"\xc3", kUnknown, 1},                 // cut short
      {"\xc3x", kUnknown, 1},                // broken
      {"\xff", kUnknown, 1},                 // no UTF-8 byte
  };
  for (const Case& c : cases) expectDecoded(c);
  // Without a UTF-8 locale each byte is a key of its own.
  expectDecoded({"\xc3\xa9", Key::plain(0xc3), 1}, false);
  expectDecoded({"\x1b\xc3\xa9", kUnknown, 2}, false);
}

// Every key of input, in order, as the keyboard takes them once no more bytes can come.
std::vector<DecodedKey> keysOf(std::string_view input) {
  std::vector<DecodedKey> keys;
  while (!input.empty()) {
    const DecodedKey key = *decodeKey(input, true, true);
    keys.push_back(key);
    input.remove_prefix(key.length);
  }
  return keys;
}

// A byte that begins no well-formed character is the unknown key alone and the bytes after it
// are keys again, so an overlong form never passes for the character it spells.
TEST(DecodeKey, IllFormedUtf8IsAKeyPerByte) {
  const struct {
    std::string bytes;
    std::size_t unknownKeys;  // then one more key
    Key last = Key::plain('x');
  } cases[] = {
      {"\xc0\x81x", 2},                          // overlong Ctrl+A, two bytes
      {"\xc1\xbfx", 2},                          // overlong DEL
      {"\xe0\x80\x81x", 3},                      // overlong Ctrl+A, three bytes
      {"\xe0\x9f\xbfx", 3},                      // overlong U+07FF
      {"\xf0\x80\x80\x81x", 4},                  // overlong Ctrl+A, four bytes
      {"\xf0\x8f\xbf\xbfx", 4},                  // overlong U+FFFF
      {"\xed\xa0\x80x", 3},                      // the first surrogate
      {"\xed\xbf\xbfx", 3},                      // the last surrogate
      {"\xf4\x90\x80\x80x", 4},                  // U+110000
      {"\xf5\x80\x80\x80x", 4},                  // no lead byte
      {"\xe2\x94x", 2},                          // cut short by a character
      {"\xf0\x9f\x98x", 3},                      // cut short by a character
      {"\xe2\x94\x1b[A", 2, pcKey(PcKey::kUp)},  // cut short by an escape sequence
  };
  for (const auto& c : cases) {
    const std::vector<DecodedKey> keys = keysOf(c.bytes);
    ASSERT_EQ(keys.size(), c.unknownKeys + 1) << testing::PrintToString(c.bytes);
    for (std::size_t i = 0; i < c.unknownKeys; ++i) {
      EXPECT_EQ(keys[i].key, kUnknown) << testing::PrintToString(c.bytes) << " key " << i;
      EXPECT_EQ(keys[i].length, 1u) << testing::PrintToString(c.bytes) << " key " << i;
    }
    EXPECT_EQ(keys.back().key, c.last) << testing::PrintToString(c.bytes);
  }
}

// The characters at the edges of what is well formed are one key each.
TEST(DecodeKey, Utf8EdgesAreOneKey) {
  const Case cases[] = {
      {"\xc2\x80", kUnknown, 2},          // U+0080, a C1 control
      {"\xc2\xa0", Key::plain(255), 2},   // the no-break space
      {"\xe0\xa0\x80", kUnknown, 3},      // U+0800
      {"\xed\x9f\xbf", kUnknown, 3},      // U+D7FF, before the surrogates
      {"\xee\x80\x80", kUnknown, 3},      // U+E000, after them
      {"\xf0\x90\x80\x80", kUnknown, 4},  // U+10000
      {"\xf4\x8f\xbf\xbf", kUnknown, 4},  // U+10FFFF
      {"\x1b\xe0\x80\x81", kUnknown, 2},  // Alt with an overlong form: the lead byte only
  };
  for (const Case& c : cases) expectDecoded(c);
}

// A start that no more bytes could make well formed waits for none: it is a key at once.
TEST(DecodeKey, IllFormedUtf8WaitsForNothing) {
  for (const char* broken :
       {"\xe0\x80", "\xe0\x9f", "\xed\xa0", "\xf0\x8f", "\xf4\x90", "\xc0", "\xf5", "\x80"}) {
    const auto decoded = decodeKey(broken, false, true);
    ASSERT_TRUE(decoded.has_value()) << testing::PrintToString(broken);
    EXPECT_EQ(decoded->key, kUnknown) << testing::PrintToString(broken);
    EXPECT_EQ(decoded->length, 1u) << testing::PrintToString(broken);
  }
}

TEST(DecodeKey, EscapeSequencesOfXtermAndTmux) {
  const Case cases[] = {
      {"\x1b[A", pcKey(PcKey::kUp), 3},
      {"\x1bOA", pcKey(PcKey::kUp), 3},
      {"\x1b[B", pcKey(PcKey::kDown), 3},
      {"\x1b[C", pcKey(PcKey::kRight), 3},
      {"\x1b[D", pcKey(PcKey::kLeft), 3},
      {"\x1b[H", pcKey(PcKey::kHome), 3},
      {"\x1b[F", pcKey(PcKey::kEnd), 3},
      {"\x1b[E", pcKey(PcKey::kCenter), 3},
      {"\x1b[1~", pcKey(PcKey::kHome), 4},
      {"\x1b[2~", pcKey(PcKey::kInsert), 4},
      {"\x1b[3~", pcKey(PcKey::kDelete), 4},
      {"\x1b[4~", pcKey(PcKey::kEnd), 4},
      {"\x1b[5~", pcKey(PcKey::kPageUp), 4},
      {"\x1b[6~", pcKey(PcKey::kPageDown), 4},
      {"\x1bOP", pcKey(PcKey::kF1), 3},
      {"\x1bOS", pcKey(PcKey::kF4), 3},
      {"\x1b[15~", pcKey(PcKey::kF5), 5},
      {"\x1b[17~", pcKey(PcKey::kF6), 5},
      {"\x1b[21~", pcKey(PcKey::kF10), 5},
      {"\x1b[23~", pcKey(PcKey::kF11), 5},
      {"\x1b[24~", pcKey(PcKey::kF12), 5},
      {"\x1b[Z", Key::scan(kScanShiftTab), 3},
      // With xterm's modifier parameter.
      {"\x1b[1;2P", pcKey(PcKey::kF1, kShift), 6},
      {"\x1b[1;5P", pcKey(PcKey::kF1, kCtrl), 6},
      {"\x1b[1;3P", pcKey(PcKey::kF1, kAlt), 6},
      {"\x1b[1;2S", pcKey(PcKey::kF4, kShift), 6},
      {"\x1b[15;2~", pcKey(PcKey::kF5, kShift), 7},
      {"\x1b[21;5~", pcKey(PcKey::kF10, kCtrl), 7},
      {"\x1b[23;3~", pcKey(PcKey::kF11, kAlt), 7},
      {"\x1b[24;2~", pcKey(PcKey::kF12, kShift), 7},
      {"\x1b[24;6~", pcKey(PcKey::kF12, kCtrl), 7},  // Ctrl+Shift: Ctrl wins
      {"\x1b[1;2A", pcKey(PcKey::kUp, kShift), 6},
      {"\x1b[1;5A", pcKey(PcKey::kUp, kCtrl), 6},
      {"\x1b[1;5B", pcKey(PcKey::kDown, kCtrl), 6},
      {"\x1b[1;5D", pcKey(PcKey::kLeft, kCtrl), 6},
      {"\x1b[1;5C", pcKey(PcKey::kRight, kCtrl), 6},
      {"\x1b[1;5H", pcKey(PcKey::kHome, kCtrl), 6},
      {"\x1b[1;5F", pcKey(PcKey::kEnd, kCtrl), 6},
      {"\x1b[5;5~", pcKey(PcKey::kPageUp, kCtrl), 6},
      {"\x1b[6;5~", pcKey(PcKey::kPageDown, kCtrl), 6},
      {"\x1b[1;3A", pcKey(PcKey::kUp, kAlt), 6},
      {"\x1b[1;3D", pcKey(PcKey::kLeft, kAlt), 6},
      {"\x1b[1;9C", pcKey(PcKey::kRight, kAlt), 6},  // Meta counts as Alt
      {"\x1b[3;5~", pcKey(PcKey::kDelete, kCtrl), 6},
      {"\x1bO5A", pcKey(PcKey::kUp, kCtrl), 4},
      // xterm's modifyOtherKeys and the "CSI u" form.
      {"\x1b[27;5;9~", Key::scan(kScanCtrlTab), 9},
      {"\x1b[27;3;120~", *altKey('x'), 11},
      {"\x1b[120;3u", *altKey('x'), 8},
      {"\x1b[99;5u", Key::plain(3), 7},
      {"\x1b[9;2u", Key::scan(kScanShiftTab), 6},
      {"\x1b[99u", Key::plain('c'), 5},
  };
  for (const Case& c : cases) expectDecoded(c);
}

// A character key reported as a sequence is the key the terminal would send without the mode,
// and says it was reported so: the terminal gave it no meaning of its own (a signal).
TEST(DecodeKey, ReportedCharacterKeysAreTheControlCodesATerminalSends) {
  const struct {
    std::string bytes;
    Key key;
    bool reported;
  } cases[] = {
      {"\x1b[27;5;99~", Key::plain(3), true},  // Ctrl+C
      {"\x1b[99;5u", Key::plain(3), true},
      {"\x1b[27;6;67~", Key::plain(3), true},    // Ctrl+Shift+C
      {"\x1b[27;5;122~", Key::plain(26), true},  // Ctrl+Z
      {"\x1b[122;5u", Key::plain(26), true},
      {"\x1b[27;5;92~", Key::plain(28), true},  // Ctrl+backslash
      {"\x1b[92;5u", Key::plain(28), true},
      {"\x1b[27;5;93~", Key::plain(29), true},       // Ctrl+]
      {"\x1b[27;5;91~", Key::plain(kEscape), true},  // Ctrl+[ is ESC
      {"\x1b[27;5;64~", Key::scan(kScanCtrlAt), true},
      {"\x1b[27;7;99~", *altKey('c'), true},  // Ctrl+Alt+C is Alt+C
      {"\x1b[99u", Key::plain('c'), true},
      {"\x1b[5;5~", pcKey(PcKey::kPageUp, kCtrl), false},
      {"\x1b[A", pcKey(PcKey::kUp), false},
      {"\x03", Key::plain(3), false},
      {"\x1b\x03", kUnknown, false},
  };
  for (const auto& c : cases) {
    const auto decoded = decodeKey(c.bytes, true, true);
    ASSERT_TRUE(decoded.has_value()) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded->key, c.key) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded->length, c.bytes.size()) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded->reportedCharacter, c.reported) << testing::PrintToString(c.bytes);
  }
}

TEST(DecodeKey, LinuxConsoleAndRxvtForms) {
  const Case cases[] = {
      {"\x1b[[A", pcKey(PcKey::kF1), 4},
      {"\x1b[[E", pcKey(PcKey::kF5), 4},
      {"\x1b[[Z", kUnknown, 4},
      {"\x1b[25~", pcKey(PcKey::kF3, kShift), 5},
      {"\x1b[34~", pcKey(PcKey::kF10, kShift), 5},
      {"\x1b[11^", pcKey(PcKey::kF1, kCtrl), 5},
      {"\x1b[2$", pcKey(PcKey::kInsert, kShift), 4},
      {"\x1b[7@", pcKey(PcKey::kHome, {true, true, false}), 4},
      {"\x1b[a", pcKey(PcKey::kUp, kShift), 3},
      {"\x1bOd", pcKey(PcKey::kLeft, kCtrl), 3},
      {"\x1bOp", Key::plain('0'), 3},
      {"\x1bOM", Key::plain(13), 3},
  };
  for (const Case& c : cases) expectDecoded(c);
}

TEST(DecodeKey, AltKeys) {
  const Case cases[] = {
      {"\x1bx", *altKey('x'), 2},
      {"\x1bX", *altKey('x'), 2},
      {"\x1b"
       "1",
       *altKey('1'), 2},
      {"\x1b\x7f", *altKey(8), 2},
      {"\x1b\r", *altKey(13), 2},
      {"\x1b ", Key::plain(' '), 2},
      {"\x1b\x01", kUnknown, 2},
      {"\x1b\xc3\xa9", kUnknown, 3},
      {"\x1b[", *altKey('['), 2},  // nothing followed within the ESC delay
      {"\x1bO", *altKey('o'), 2},
      {"\x1b\x1b[A", pcKey(PcKey::kUp, kAlt), 4},
      {"\x1b\x1b[1;5P", pcKey(PcKey::kF1, kAlt), 7},
      {"\x1b\x1bx", Key::plain(kEscape), 1},    // two keys: ESC, then Alt+x
      {"\x1b\x1b", Key::scan(kScanEscape), 2},  // Alt+ESC, as metaSendsEscape sends it
      {"\x1b\x1b\x1b", Key::plain(kEscape), 1},
      {"\x1b", Key::plain(kEscape), 1},
  };
  for (const Case& c : cases) expectDecoded(c);
}

TEST(DecodeKey, UnknownSequencesAreOneKey) {
  const Case cases[] = {
      {"\x1b[99~", kUnknown, 5},
      {"\x1b[200~", kUnknown, 6},
      {"\x1b[?1h", kUnknown, 5},
      {"\x1b[~", kUnknown, 3},
      {"\x1b[1;2;3;4A", kUnknown, 10},
      {"\x1b[x", kUnknown, 3},
      {"\x1bO~", kUnknown, 3},
      {"\x1b[1;5", kUnknown, 5},       // cut short
      {"\x1b[12\x1b[A", kUnknown, 4},  // broken off by the next ESC
      {"\x1bO1;", kUnknown, 3},
      {"\x1b[99999999999A", kUnknown, 14},
      {"\x1b[" + std::string(40, '1') + "~", kUnknown, 33},
  };
  for (const Case& c : cases) expectDecoded(c);
}

TEST(DecodeKey, WaitsForTheRestOfAKeyUntilComplete) {
  for (const char* start :
       {"\x1b", "\x1b[", "\x1b[1;5", "\x1bO", "\x1b\x1b", "\x1b\x1b[", "\xc3", "\x1b\xc3", "\x1b[[",
        "\xe2\x94", "\xe0\xa0", "\xed\x9f", "\xf0\x9f\x98", "\xf4\x8f", "\x1b\xf0\x9f"}) {
    EXPECT_EQ(decodeKey(start, false, true), std::nullopt) << testing::PrintToString(start);
    EXPECT_TRUE(decodeKey(start, true, true).has_value()) << testing::PrintToString(start);
  }
  EXPECT_EQ(decodeKey("\x1b[A", false, true)->key, pcKey(PcKey::kUp));
  EXPECT_EQ(decodeKey("\x1bx", false, true)->key, *altKey('x'));
}

}  // namespace
}  // namespace zovida
