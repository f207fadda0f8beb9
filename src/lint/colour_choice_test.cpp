#include "lint/colour_choice.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(ColourChoice, AutoAsksTheTerminalNoColorAndTerm) {
  const struct {
    ColourWhen when;
    bool terminal;
    const char* noColour;
    const char* term;
    bool colour;
  } cases[] = {
      {ColourWhen::kAuto, true, nullptr, "xterm-256color", true},
      {ColourWhen::kAuto, true, nullptr, nullptr, true},
      {ColourWhen::kAuto, true, "", "xterm", true},
      {ColourWhen::kAuto, true, "1", "xterm", false},
      {ColourWhen::kAuto, true, nullptr, "dumb", false},
      {ColourWhen::kAuto, true, nullptr, "dumber", true},
      {ColourWhen::kAuto, false, nullptr, "xterm", false},
      {ColourWhen::kAlways, false, "1", "dumb", true},
      {ColourWhen::kNever, true, nullptr, "xterm", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(useColour(c.when, c.terminal, c.noColour, c.term), c.colour)
        << static_cast<int>(c.when) << " " << c.terminal << " " << (c.noColour ? c.noColour : "-")
        << " " << (c.term ? c.term : "-");
  }
}

}  // namespace
}  // namespace zovida
