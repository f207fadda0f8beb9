/*
 * Converts between byte strings and wide strings, code page 437 through the char16_t converters
 * and UTF-8 through the Windows API. Each UTF-8 conversion calls the API twice: without a buffer
 * to learn the length, then to fill a string of that length.
 */
#include "base/wide_text.h"

#include <windows.h>

#include "base/code_page_437.h"

namespace zovida {

// Equal widths let the code page 437 functions copy unit by unit without loss.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring wideFromCodePage437(std::string_view bytes) {
  const std::u16string text = codePage437ToUtf16(bytes);
  return std::wstring(text.begin(), text.end());
}

std::string codePage437FromWide(std::wstring_view text) {
  return utf16ToCodePage437(std::u16string(text.begin(), text.end()));
}

std::wstring wideFromUtf8(std::string_view text) {
  // The API treats a size of zero as an error, so empty text returns early.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The size is passed explicitly, so the length counts no terminating null.
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace zovida
