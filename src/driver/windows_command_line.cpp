#include "driver/windows_command_line.h"

#include <algorithm>

namespace zovida {

std::wstring_view textAfterProgramName(std::wstring_view commandLine) {
  std::size_t end;
  if (commandLine.starts_with(L'"')) {
    end = commandLine.find(L'"', 1);
    end = end == std::wstring_view::npos ? commandLine.size() : end + 1;
  } else {
    end = commandLine.find_first_of(L" \t");
    if (end == std::wstring_view::npos) end = commandLine.size();
  }
  const std::size_t rest = commandLine.find_first_not_of(L" \t", end);
  return rest == std::wstring_view::npos ? std::wstring_view() : commandLine.substr(rest);
}

std::wstring commandLineTextOf(std::wstring_view commandLine) {
  std::wstring text(textAfterProgramName(commandLine));
  std::erase(text, L'"');
  return text;
}

}  // namespace zovida
