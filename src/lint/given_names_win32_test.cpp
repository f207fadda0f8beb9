#include "lint/given_names.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

// Given names are UTF-8, DOS names code page 437.
TEST(GivenNames, DosNamesInCodePage437AndBack) {
  const struct {
    std::string given;
    std::optional<std::string> dosName;
  } cases[] = {
      {"ZIB.CTL", "ZIB.CTL"},
      {"BÜRO\\ÄRGER.CTL", "B\x9ARO\\\x8ERGER.CTL"},
      {"£½.ctl", "\x9C\xAB.ctl"},
      {"Łódź.ctl", std::nullopt},
      {"€.ctl", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dosNameOf(c.given), c.dosName) << c.given;
    if (c.dosName) {
      EXPECT_EQ(givenTextOf(*c.dosName), c.given) << c.given;
    }
  }
}

}  // namespace
}  // namespace zovida
