#include "lint/colour_choice.h"

#include <string_view>

namespace zovida {

bool useColour(ColourWhen when, bool terminalShowsColour, const char* noColour, const char* term) {
  if (when != ColourWhen::kAuto) return when == ColourWhen::kAlways;
  const bool noColourAsked = noColour != nullptr && *noColour != '\0';
  const bool dumb = term != nullptr && std::string_view(term) == "dumb";
  return terminalShowsColour && !noColourAsked && !dumb;
}

}  // namespace zovida
