#include "screen/final_screen.h"

namespace zovida {

std::string finalScreenText(const Screen& screen, bool utf8) {
  std::string text;
  writeFinalScreen(screen, utf8, [&text](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace zovida
