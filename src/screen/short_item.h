// ShortItem: a text item of at most 16 bytes held in place. The progress counter makes one for
// every line and the screen keeps it pending, so it is copied whole (two words, no call); the
// bytes beyond its length are unused.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zovida {

struct ShortItem {
  static constexpr std::size_t kRoom = 16;
  std::array<char, kRoom> bytes{};
  std::size_t length = 0;

  std::string_view text() const { return std::string_view(bytes.data(), length); }
};

}  // namespace zovida
