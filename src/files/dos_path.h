// DOS-style names: splitting a name into drive, folders and last part, and matching one part
// against the name of a directory entry. "\" and "/" both separate parts; a letter followed by
// ":" at the start is a drive. Parts match without regard to letter case (the checker's
// upper-casing rule). In a pattern "*" stands for any run of characters, dots included, and "?"
// for exactly one character; "*.*" matches every name. Nothing here touches a file system.
#pragma once

#include <string_view>
#include <vector>

namespace zovida {

// The parts of a name, as views into it: it must outlive them.
struct DosName {
  char drive = 0;         // 'A' to 'Z'; 0 when the name carries no drive
  bool fromRoot = false;  // a separator opens the path (right after the drive, if any)
  std::vector<std::string_view> folders;  // the parts before the last; empty parts are dropped
  std::string_view entry;  // the last part; empty when the name ends in ":" or a separator
  bool anyEntry = false;   // the name ends in ":" or a separator: any entry inside will do
};

DosName parseDosName(std::string_view name);

bool hasWildcard(std::string_view part);

// Returns true iff part is "." or "..", which name folders rather than entries.
bool isDotPart(std::string_view part);

// Returns true iff name matches pattern, wildcards included, without regard to letter case.
// One name: a folder's search makes the pattern once as a DosPattern (files/dos_pattern.h).
bool matchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace zovida
