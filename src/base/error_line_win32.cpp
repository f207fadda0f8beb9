#include <windows.h>

#include <cstdio>
#include <string>

#include "base/error_line.h"
#include "base/wide_text.h"

namespace zovida {

void writeErrorLine(std::string_view program, std::string_view message) {
  const std::string line = std::string(program) + ": " + std::string(message) + "\n";
  const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(errors, &mode)) {
    std::fflush(stderr);  // what went before comes first
    const std::wstring wide = wideFromUtf8(line);
    DWORD written = 0;
    if (WriteConsoleW(errors, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
      return;
    }
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace zovida
