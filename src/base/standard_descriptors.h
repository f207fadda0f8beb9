// The three standard descriptors at start-up. One that was closed would be taken by the first
// file opened, and the keyboard would read a control file or the output overwrite one; so each
// closed one is held on the null device, read-only, before anything else is opened. A closed
// standard input then gives no keys, and a closed standard output or error still fails every
// write, as a closed one does, so an output failure stays detectable.
#pragma once

namespace zovida {

// REQUIRES: called first in main, before any file is opened.
void holdClosedStandardDescriptors();

}  // namespace zovida
