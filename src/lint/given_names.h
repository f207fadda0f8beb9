// The lint's command line is the host's text (the host's bytes on POSIX hosts, UTF-8 on
// Windows), as are its messages and output, while the file system searches DOS names (the host's
// bytes on POSIX hosts, code page 437 on Windows, as the door's DOS reads them). One file per
// system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zovida {

// The DOS name that a name given on the command line searches; nothing when DOS cannot name it
// (on Windows, a character that code page 437 lacks).
std::optional<std::string> dosNameOf(std::string_view given);

// A DOS name (a stored name, SearchResult::storedName) as the host's text.
std::string givenTextOf(std::string_view dosName);

}  // namespace zovida
