// Standard streams on Windows carry the same bytes as on POSIX hosts: no CR-LF translation and
// no Ctrl+Z as an end of input. Each Windows main makes them so before main() prints anything.
#pragma once

namespace zovida {

// Returns true (so that it can initialise a constant at namespace scope).
bool makeStandardStreamsBinary();

}  // namespace zovida
