#include "terminal/keys.h"

#include <curses.h>

#include <array>
#include <charconv>
#include <utility>

namespace zovida {
namespace {

constexpr unsigned char kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77,
                        kScanHome = 71, kScanEnd = 79, kScanPageUp = 73, kScanPageDown = 81,
                        kScanInsert = 82, kScanDelete = 83, kScanBackTab = 15;

// Scan code of function key n (1 to 12).
unsigned char functionKeyScan(int n) {
  return static_cast<unsigned char>(n <= 10 ? 58 + n : 122 + n);
}

// Cursor keys by the final letter of their CSI or SS3 sequence.
std::optional<Key> keyFromFinalLetter(char letter) {
  switch (letter) {
    case 'A':
      return Key::scan(kScanUp);
    case 'B':
      return Key::scan(kScanDown);
    case 'C':
      return Key::scan(kScanRight);
    case 'D':
      return Key::scan(kScanLeft);
    case 'H':
      return Key::scan(kScanHome);
    case 'F':
      return Key::scan(kScanEnd);
    case 'Z':
      return Key::scan(kScanBackTab);
    case 'P':
      return Key::scan(functionKeyScan(1));
    case 'Q':
      return Key::scan(functionKeyScan(2));
    case 'R':
      return Key::scan(functionKeyScan(3));
    case 'S':
      return Key::scan(functionKeyScan(4));
    default:
      return std::nullopt;
  }
}

// Keys of the "CSI number ~" form, by their number.
std::optional<Key> keyFromTildeNumber(int number) {
  switch (number) {
    case 1:
    case 7:
      return Key::scan(kScanHome);
    case 2:
      return Key::scan(kScanInsert);
    case 3:
      return Key::scan(kScanDelete);
    case 4:
    case 8:
      return Key::scan(kScanEnd);
    case 5:
      return Key::scan(kScanPageUp);
    case 6:
      return Key::scan(kScanPageDown);
    default:
      break;
  }
  // F1-F5 are 11-15, F6-F10 are 17-21, F11 and F12 are 23 and 24.
  constexpr std::array<std::pair<int, int>, 12> kFunctionNumbers = {{{11, 1},
                                                                     {12, 2},
                                                                     {13, 3},
                                                                     {14, 4},
                                                                     {15, 5},
                                                                     {17, 6},
                                                                     {18, 7},
                                                                     {19, 8},
                                                                     {20, 9},
                                                                     {21, 10},
                                                                     {23, 11},
                                                                     {24, 12}}};
  for (const auto& [tilde, function] : kFunctionNumbers) {
    if (tilde == number) return Key::scan(functionKeyScan(function));
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> keyFromCurses(int code) {
  if (code == 127) return Key::plain(8);  // the Backspace key of most terminals
  if (code >= 0 && code <= 255) return Key::plain(static_cast<unsigned char>(code));
  if (code >= KEY_F(1) && code <= KEY_F(12)) return Key::scan(functionKeyScan(code - KEY_F0));
  switch (code) {
    case KEY_BACKSPACE:
      return Key::plain(8);
    case KEY_ENTER:
      return Key::plain(13);
    case KEY_UP:
    case KEY_SR:
      return Key::scan(kScanUp);
    case KEY_DOWN:
    case KEY_SF:
      return Key::scan(kScanDown);
    case KEY_LEFT:
    case KEY_SLEFT:
      return Key::scan(kScanLeft);
    case KEY_RIGHT:
    case KEY_SRIGHT:
      return Key::scan(kScanRight);
    case KEY_HOME:
    case KEY_SHOME:
    case KEY_A1:
      return Key::scan(kScanHome);
    case KEY_END:
    case KEY_SEND:
    case KEY_C1:
      return Key::scan(kScanEnd);
    case KEY_PPAGE:
    case KEY_SPREVIOUS:
    case KEY_A3:
      return Key::scan(kScanPageUp);
    case KEY_NPAGE:
    case KEY_SNEXT:
    case KEY_C3:
      return Key::scan(kScanPageDown);
    case KEY_IC:
    case KEY_SIC:
      return Key::scan(kScanInsert);
    case KEY_DC:
    case KEY_SDC:
      return Key::scan(kScanDelete);
    case KEY_BTAB:
      return Key::scan(kScanBackTab);
    default:
      return std::nullopt;
  }
}

std::optional<Key> keyFromCapabilityName(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, unsigned char>, 10> kNames = {
      {{"kUP", kScanUp},
       {"kDN", kScanDown},
       {"kLFT", kScanLeft},
       {"kRIT", kScanRight},
       {"kHOM", kScanHome},
       {"kEND", kScanEnd},
       {"kPRV", kScanPageUp},
       {"kNXT", kScanPageDown},
       {"kIC", kScanInsert},
       {"kDC", kScanDelete}}};
  for (const auto& [prefix, scan] : kNames) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view modifier = name.substr(prefix.size());
    if (modifier.find_first_not_of("0123456789") == std::string_view::npos) return Key::scan(scan);
  }
  return std::nullopt;
}

std::optional<Key> keyFromEscapeSequence(std::string_view afterEscape) {
  if (afterEscape.size() == 2 && afterEscape[0] == 'O') return keyFromFinalLetter(afterEscape[1]);
  if (afterEscape.size() < 2 || afterEscape[0] != '[') return std::nullopt;
  const char final = afterEscape.back();
  const std::string_view parameters = afterEscape.substr(1, afterEscape.size() - 2);
  if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;
  if (final != '~') return keyFromFinalLetter(final);
  int number = 0;
  const auto [end, error] =
      std::from_chars(parameters.data(), parameters.data() + parameters.size(), number);
  if (error != std::errc() || end == parameters.data()) return std::nullopt;
  return keyFromTildeNumber(number);
}

}  // namespace zovida
