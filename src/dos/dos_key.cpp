#include "dos/dos_key.h"

#include <algorithm>

namespace zovida {
namespace {

constexpr std::uint64_t kBlankName = 0x2020202020202020;
constexpr std::uint32_t kBlankExtension = 0x202020;
constexpr std::uint64_t kWholeName = ~std::uint64_t{0};
constexpr std::uint32_t kWholeExtension = 0xFFFFFF;

// Writes byte into field (of size bytes, the first the highest) at position i.
template <class Field>
void put(Field& field, std::size_t size, std::size_t i, Field byte) {
  const unsigned shift = static_cast<unsigned>(8 * (size - 1 - i));
  field = static_cast<Field>((field & ~(Field{0xFF} << shift)) | (byte << shift));
}

// Copies text into the field of the key and of the mask (blanks and all ones already), "*"
// making the rest of the field a wildcard and "?" one byte of it. Blanks are skipped: the
// emulator's DOS drops them before it cuts ("A B.TXT" and "C.TX T" open "AB.TXT" and "C.TXT",
// "ABCDEFG H.TXT" opens "ABCDEFGH.TXT").
template <class Field>
void fill(std::string_view text, Field& key, Field& mask, std::size_t size) {
  std::size_t i = 0;
  for (const char c : text) {
    if (i == size) return;
    if (c == ' ') continue;
    if (c == '*') {
      for (; i < size; ++i) put<Field>(mask, size, i, 0);
      return;
    }
    if (c == '?') {
      put<Field>(mask, size, i, 0);
    } else {
      put<Field>(key, size, i, static_cast<unsigned char>(dosUpperCase(c)));
    }
    ++i;
  }
}

// A byte that makes a name given match nothing wherever it stands, as the emulator's DOS
// refuses it even past the cut: a control code (NUL is left alone), DEL, the marks below and
// every byte of 128 or more.
bool refusedInGivenName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte > 0 && byte < ' ') || byte >= 0x7F) return true;
  constexpr std::string_view kRefused = "\",:;<=>[]|";
  return kRefused.find(c) != std::string_view::npos;
}

}  // namespace

bool DosMatch::isPattern() const {
  return mask.name != kWholeName || mask.extension != kWholeExtension;
}

bool DosMatch::matches(const DosKey& entry) const {
  return (entry.name & mask.name) == (key.name & mask.name) &&
         (entry.extension & mask.extension) == (key.extension & mask.extension);
}

std::optional<DosMatch> dosMatchOfGiven(std::string_view part) {
  if (std::any_of(part.begin(), part.end(), refusedInGivenName)) return std::nullopt;
  const std::size_t dot = part.find('.');
  const std::string_view name = part.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : part.substr(dot + 1);
  if (extension.find('.') != std::string_view::npos) return std::nullopt;
  DosMatch match{{kBlankName, kBlankExtension}, {kWholeName, kWholeExtension}};
  fill(name, match.key.name, match.mask.name, kDosNameField);
  fill(extension, match.key.extension, match.mask.extension, kDosExtensionField);
  return match;
}

std::optional<DosKey> dosKeyOfEntry(std::string_view dosName) {
  if (dosName.empty() || dosName.back() == '.') return std::nullopt;
  // The emulator parts a name of several dots at its last one and cuts what comes before it to
  // the name field ("V1.2.3" is "V1.2" and "3", "ABCDEFGH.I.J" is "ABCDEFGH" and "J").
  const std::size_t dot = dosName.rfind('.');
  const std::string_view name = dosName.substr(0, std::min(dot, kDosNameField));
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : dosName.substr(dot + 1);
  if (dot == std::string_view::npos && dosName.size() > kDosNameField) return std::nullopt;
  if (extension.size() > kDosExtensionField) return std::nullopt;
  DosKey key{kBlankName, kBlankExtension};
  for (std::size_t i = 0; i < name.size(); ++i) {
    put<std::uint64_t>(key.name, kDosNameField, i, static_cast<unsigned char>(name[i]));
  }
  for (std::size_t i = 0; i < extension.size(); ++i) {
    put<std::uint32_t>(key.extension, kDosExtensionField, i,
                       static_cast<unsigned char>(extension[i]));
  }
  return key;
}

std::array<char, kDosNameField + kDosExtensionField> fieldBytesOf(const DosKey& key) {
  std::array<char, kDosNameField + kDosExtensionField> bytes;
  for (std::size_t i = 0; i < kDosNameField; ++i) {
    bytes[i] = static_cast<char>((key.name >> (8 * (kDosNameField - 1 - i))) & 0xFF);
  }
  for (std::size_t i = 0; i < kDosExtensionField; ++i) {
    bytes[kDosNameField + i] =
        static_cast<char>((key.extension >> (8 * (kDosExtensionField - 1 - i))) & 0xFF);
  }
  return bytes;
}

std::string dosNameOf(const DosKey& key) {
  const auto bytes = fieldBytesOf(key);
  const std::string_view fields(bytes.data(), bytes.size());
  const auto unpadded = [](std::string_view field) {
    return field.substr(0, field.find_last_not_of(' ') + 1);
  };
  std::string name(unpadded(fields.substr(0, kDosNameField)));
  const std::string_view extension = unpadded(fields.substr(kDosNameField));
  if (!extension.empty()) name.append(".").append(extension);
  return name;
}

}  // namespace zovida
