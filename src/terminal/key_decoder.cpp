#include "terminal/key_decoder.h"

#include <array>
#include <charconv>
#include <utility>

#include "base/code_page_437.h"
#include "base/utf8.h"
#include "keys/pc_keys.h"

namespace zovida {
namespace {

constexpr std::size_t kLongestSequence = 32;
constexpr unsigned char kDelete = 127;

const Key kUnknown = Key::scan(kScanUnknown);

// The span of an escape sequence after its ESC: whole, still open (more bytes may finish it), or
// broken off by a byte that cannot belong to it.
struct Span {
  enum { kWhole, kOpen, kBroken } state;
  std::size_t length;
};

bool isParameterOrIntermediate(char c) { return c >= 0x20 && c <= 0x3F; }
// rxvt ends Shift forms with "$", which ECMA-48 counts as an intermediate byte.
bool isFinal(char c) { return (c >= 0x40 && c <= 0x7E) || c == '$'; }

// s begins with "[" or "O".
Span sequenceSpan(std::string_view s) {
  std::size_t at = 1;
  if (s[0] == '[' && s.size() > 1 && s[1] == '[') {  // the Linux console's F1 to F5: "[[A"
    return s.size() > 2 ? Span{Span::kWhole, 3} : Span{Span::kOpen, 0};
  }
  for (; at < s.size() && at < kLongestSequence; ++at) {
    const char c = s[at];
    if (s[0] == 'O' && !(c >= '0' && c <= '9') && !isFinal(c)) return Span{Span::kBroken, at};
    if (isFinal(c)) return Span{Span::kWhole, at + 1};
    if (!isParameterOrIntermediate(c)) return Span{Span::kBroken, at};
  }
  if (at == kLongestSequence) return Span{Span::kBroken, at};
  return Span{Span::kOpen, 0};
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
Modifiers modifiersOf(int parameter, bool alt) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return Modifiers{(bits & 1) != 0, (bits & 4) != 0, alt || (bits & 10) != 0};
}

// The parameters of a CSI or SS3 sequence; absent ones are 0.
struct Parameters {
  int first = 0;
  int second = 0;
  int third = 0;
  bool valid = true;
};

Parameters parametersOf(std::string_view text) {
  Parameters p;
  int* fields[] = {&p.first, &p.second, &p.third};
  std::size_t field = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    const std::string_view digits = text.substr(0, end);
    if (field == std::size(fields)) return Parameters{0, 0, 0, false};
    if (!digits.empty()) {
      const auto [stop, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), *fields[field]);
      if (error != std::errc() || stop != digits.data() + digits.size()) {
        return Parameters{0, 0, 0, false};
      }
    }
    ++field;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return p;
}

// The cursor keys and F1 to F4 by the final letter of their CSI or SS3 sequence.
std::optional<PcKey> cursorKeyOfLetter(char letter) {
  constexpr std::pair<char, PcKey> kLetters[] = {
      {'A', PcKey::kUp},     {'B', PcKey::kDown},   {'C', PcKey::kRight}, {'D', PcKey::kLeft},
      {'E', PcKey::kCenter}, {'G', PcKey::kCenter}, {'H', PcKey::kHome},  {'F', PcKey::kEnd},
      {'P', PcKey::kF1},     {'Q', PcKey::kF2},     {'R', PcKey::kF3},    {'S', PcKey::kF4},
  };
  for (const auto& [final, key] : kLetters) {
    if (final == letter) return key;
  }
  return std::nullopt;
}

// The keys of the "CSI number ~" form. 25 to 34 are Shift+F3 to Shift+F10 on the Linux console
// and in rxvt, which send 23 and 24 for Shift+F1 and Shift+F2 as well as for F11 and F12.
std::optional<std::pair<PcKey, bool>> tildeKey(int number) {
  constexpr std::array<std::pair<int, PcKey>, 20> kNumbers = {{
      {1, PcKey::kHome},   {2, PcKey::kInsert},   {3, PcKey::kDelete}, {4, PcKey::kEnd},
      {5, PcKey::kPageUp}, {6, PcKey::kPageDown}, {7, PcKey::kHome},   {8, PcKey::kEnd},
      {11, PcKey::kF1},    {12, PcKey::kF2},      {13, PcKey::kF3},    {14, PcKey::kF4},
      {15, PcKey::kF5},    {17, PcKey::kF6},      {18, PcKey::kF7},    {19, PcKey::kF8},
      {20, PcKey::kF9},    {21, PcKey::kF10},     {23, PcKey::kF11},   {24, PcKey::kF12},
  }};
  for (const auto& [tilde, key] : kNumbers) {
    if (tilde == number) return std::pair{key, false};
  }
  constexpr std::array<int, 8> kShiftedFunctions = {25, 26, 28, 29, 31, 32, 33, 34};
  for (std::size_t i = 0; i < kShiftedFunctions.size(); ++i) {
    if (kShiftedFunctions[i] == number)
      return std::pair{functionKey(static_cast<int>(i) + 3), true};
  }
  return std::nullopt;
}

// The key of a code-page-437 character typed as a Unicode code point.
Key characterKey(char32_t codePoint) {
  unsigned char byte = 0;
  return codePage437Byte(codePoint, byte) ? Key::plain(byte) : kUnknown;
}

// A character key with modifiers, as xterm's modifyOtherKeys and the "CSI u" form report it.
Key modifiedCharacterKey(int codePoint, Modifiers modifiers) {
  if (codePoint <= 0 || codePoint > 0x10FFFF) return kUnknown;
  const auto c = static_cast<char32_t>(codePoint);
  if (modifiers.alt)
    return c < 0x80 ? altKey(static_cast<unsigned char>(c)).value_or(kUnknown) : kUnknown;
  if (c == 9 && modifiers.ctrl) return Key::scan(kScanCtrlTab);
  if (c == 9 && modifiers.shift) return Key::scan(kScanShiftTab);
  if (modifiers.ctrl) {
    // Letters and [ \ ] ^ _ become the control codes a terminal sends for them (Ctrl+[ is ESC).
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= '_' && c != '@')) {
      return Key::plain(static_cast<unsigned char>(c & 0x1F));
    }
    if (c == '@' || c == '2' || c == ' ') return Key::scan(kScanCtrlAt);
  }
  if (c == kDelete) return Key::plain(8);
  return characterKey(c);
}

// Returns true iff s, a whole sequence after its ESC, reports a character key: "[99;5u" or
// "[27;5;99~".
bool isReportedCharacter(std::string_view s) {
  if (s[0] != '[' || s.size() < 3) return false;
  if (s.back() == 'u') return true;
  return s.back() == '~' && parametersOf(s.substr(1, s.size() - 2)).first == 27;
}

Key withAlt(Key key, bool alt) {
  if (!alt || key.extended) return key;
  return altKey(key.code).value_or(kUnknown);
}

// The key of a whole sequence after its ESC; alt when an ESC came before it.
Key sequenceKey(std::string_view s, bool alt) {
  const char final = s.back();
  if (s[0] == '[' && s.size() == 3 && s[1] == '[') {
    return final >= 'A' && final <= 'E' ? pcKey(functionKey(final - 'A' + 1), {false, false, alt})
                                        : kUnknown;
  }
  const Parameters p = parametersOf(s.substr(1, s.size() - 2));
  if (!p.valid) return kUnknown;
  if (s[0] == 'O') {
    if (const auto key = cursorKeyOfLetter(final)) return pcKey(*key, modifiersOf(p.first, alt));
    if (final >= 'a' && final <= 'd') {  // rxvt's Ctrl with a cursor key
      return pcKey(*cursorKeyOfLetter(static_cast<char>(final - 'a' + 'A')), {false, true, alt});
    }
    // The keypad in application mode: its characters.
    constexpr std::string_view kKeypadFinals = "jklmnopqrstuvwxyXM";
    constexpr std::string_view kKeypadKeys = "*+,-./0123456789=\r";
    const std::size_t at = kKeypadFinals.find(final);
    if (at != std::string_view::npos)
      return withAlt(Key::plain(static_cast<unsigned char>(kKeypadKeys[at])), alt);
    return kUnknown;
  }
  if (s.size() > 2 && (s[1] < '0' || s[1] > '9') && s[1] != ';') return kUnknown;  // private forms
  if (const auto key = cursorKeyOfLetter(final)) return pcKey(*key, modifiersOf(p.second, alt));
  switch (final) {
    case 'Z':
      return Key::scan(kScanShiftTab);
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt's Shift with a cursor key
      return pcKey(*cursorKeyOfLetter(static_cast<char>(final - 'a' + 'A')), {true, false, alt});
    case 'u':
      return modifiedCharacterKey(p.first, modifiersOf(p.second, alt));
    case '~':
      if (p.first == 27) return modifiedCharacterKey(p.third, modifiersOf(p.second, alt));
      [[fallthrough]];
    case '^':
    case '$':
    case '@': {
      const auto key = tildeKey(p.first);
      if (!key) return kUnknown;
      Modifiers modifiers = modifiersOf(p.second, alt);
      modifiers.shift = modifiers.shift || key->second || final == '$' || final == '@';
      modifiers.ctrl = modifiers.ctrl || final == '^' || final == '@';
      return pcKey(key->first, modifiers);
    }
    default:
      return kUnknown;
  }
}

// The key of the character at the start of input, which is no ESC.
std::optional<DecodedKey> characterAt(std::string_view input, bool complete, bool utf8) {
  const auto lead = static_cast<unsigned char>(input[0]);
  if (lead == 0) return DecodedKey{Key::scan(kScanCtrlAt), 1};
  if (lead == kDelete) return DecodedKey{Key::plain(8), 1};
  if (lead < 0x80 || !utf8) return DecodedKey{Key::plain(lead), 1};
  if (!complete && utf8CharCutShort(input, 0)) return std::nullopt;
  const Utf8Char character = utf8CharAt(input, 0);
  if (character.size == 1) return DecodedKey{kUnknown, 1};
  return DecodedKey{characterKey(character.codePoint), character.size};
}

// input begins with ESC and holds more.
std::optional<DecodedKey> afterEscape(std::string_view input, bool complete, bool utf8) {
  const std::string_view rest = input.substr(1);
  if (rest[0] == '[' || rest[0] == 'O') {
    const Span span = sequenceSpan(rest);
    switch (span.state) {
      case Span::kWhole: {
        const std::string_view sequence = rest.substr(0, span.length);
        return DecodedKey{sequenceKey(sequence, false), 1 + span.length,
                          isReportedCharacter(sequence)};
      }
      case Span::kBroken:
        return DecodedKey{kUnknown, 1 + span.length};
      case Span::kOpen:
        if (!complete) return std::nullopt;
        // Alt+[ or Alt+O alone; anything longer is a sequence cut short.
        if (rest.size() == 1) return DecodedKey{*altKey(static_cast<unsigned char>(rest[0])), 2};
        return DecodedKey{kUnknown, input.size()};
    }
  }
  if (rest[0] == kEscape) {
    // ESC and a whole sequence is Alt with its key; ESC ESC alone is Alt+ESC; before anything
    // else two ESCs are two keys, so none is lost.
    if (rest.size() == 1) {
      if (!complete) return std::nullopt;
      return DecodedKey{Key::scan(kScanEscape), 2};
    }
    if (rest[1] != '[' && rest[1] != 'O') return DecodedKey{Key::plain(kEscape), 1};
    const Span span = sequenceSpan(rest.substr(1));
    if (span.state == Span::kOpen && !complete) return std::nullopt;
    if (span.state != Span::kWhole) return DecodedKey{Key::plain(kEscape), 1};
    return DecodedKey{sequenceKey(rest.substr(1, span.length), true), 2 + span.length};
  }
  const auto character = characterAt(rest, complete, utf8);
  if (!character) return std::nullopt;
  return DecodedKey{withAlt(character->key, true), 1 + character->length};
}

}  // namespace

std::optional<DecodedKey> decodeKey(std::string_view input, bool complete, bool utf8) {
  if (static_cast<unsigned char>(input[0]) != kEscape) return characterAt(input, complete, utf8);
  if (input.size() == 1) {
    if (!complete) return std::nullopt;
    return DecodedKey{Key::plain(kEscape), 1};
  }
  return afterEscape(input, complete, utf8);
}

}  // namespace zovida
