#include "keys/pc_keys.h"

#include <array>
#include <string_view>

namespace zovida {
namespace {

struct Codes {
  unsigned char plain, shift, ctrl, alt;
};

// In the order of PcKey. Shift leaves a cursor or editing key as it is.
constexpr std::array<Codes, 23> kCodes = {{
    {59, 84, 94, 104},     // F1
    {60, 85, 95, 105},     // F2
    {61, 86, 96, 106},     // F3
    {62, 87, 97, 107},     // F4
    {63, 88, 98, 108},     // F5
    {64, 89, 99, 109},     // F6
    {65, 90, 100, 110},    // F7
    {66, 91, 101, 111},    // F8
    {67, 92, 102, 112},    // F9
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
    {71, 71, 119, 151},    // Home
    {72, 72, 141, 152},    // Up
    {73, 73, 132, 153},    // PgUp
    {75, 75, 115, 155},    // Left
    {76, 76, 143, 76},     // Center
    {77, 77, 116, 157},    // Right
    {79, 79, 117, 159},    // End
    {80, 80, 145, 160},    // Down
    {81, 81, 118, 161},    // PgDn
    {82, 82, 146, 162},    // Ins
    {83, 83, 147, 163},    // Del
}};

// The scan codes of the main block's keys, by the character each types unshifted.
constexpr std::string_view kTopRow = "qwertyuiop[]";    // 16 to 27
constexpr std::string_view kHomeRow = "asdfghjkl;'`";   // 30 to 41
constexpr std::string_view kBottomRow = "zxcvbnm,./";   // 44 to 53
constexpr std::string_view kDigitRow = "1234567890-=";  // Alt gives 120 to 131

// The unshifted character of the US layout's key that types c shifted, or c itself.
unsigned char unshifted(unsigned char c) {
  constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~<>?";
  constexpr std::string_view kBase = "1234567890-=[];'`,./";
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  const std::size_t at = kShifted.find(static_cast<char>(c));
  return at == std::string_view::npos ? c : static_cast<unsigned char>(kBase[at]);
}

std::optional<unsigned char> scanInRow(std::string_view row, unsigned char first, char c) {
  const std::size_t at = row.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<unsigned char>(first + at);
}

}  // namespace

PcKey functionKey(int n) { return static_cast<PcKey>(static_cast<int>(PcKey::kF1) + n - 1); }

Key pcKey(PcKey key, Modifiers modifiers) {
  const Codes& codes = kCodes[static_cast<std::size_t>(key)];
  if (modifiers.alt) return Key::scan(codes.alt);
  if (modifiers.ctrl) return Key::scan(codes.ctrl);
  if (modifiers.shift) return Key::scan(codes.shift);
  return Key::scan(codes.plain);
}

std::optional<Key> altKey(unsigned char ascii) {
  switch (ascii) {
    case ' ':
      return Key::plain(' ');
    case 8:
    case 127:
      return Key::scan(14);
    case 9:
      return Key::scan(165);
    case 13:
      return Key::scan(28);
    case kEscape:
      return Key::scan(kScanEscape);
    case '\\':
    case '|':
      return Key::scan(43);
    default:
      break;
  }
  const char c = static_cast<char>(unshifted(ascii));
  for (const auto& [row, first] : {std::pair{kTopRow, 16}, std::pair{kHomeRow, 30},
                                   std::pair{kBottomRow, 44}, std::pair{kDigitRow, 120}}) {
    if (auto scan = scanInRow(row, static_cast<unsigned char>(first), c)) return Key::scan(*scan);
  }
  return std::nullopt;
}

}  // namespace zovida
