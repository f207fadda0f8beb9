#include "lint/given_names.h"

namespace zovida {

std::optional<std::string> dosNameOf(std::string_view given) { return std::string(given); }

std::string givenTextOf(std::string_view dosName) { return std::string(dosName); }

}  // namespace zovida
