// The Windows API's UTF-16 text and the checker's bytes: names and the command line convert
// with code page 437 (base/code_page_437.h), the opaque paths a file system hands back to itself
// with UTF-8, which keeps every character. Only the Windows build has this (wchar_t is UTF-16
// there).
#pragma once

#include <string>
#include <string_view>

namespace zovida {

std::wstring wideFromCodePage437(std::string_view bytes);
std::string codePage437FromWide(std::wstring_view text);

std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

}  // namespace zovida
