// A system call that fails because the machine ran short (descriptors, memory) says nothing
// about the file it was asked for: it is no answer, and never taken for "not there".
#pragma once

#include <cerrno>
#include <cstring>

#include "files/byte_stream.h"

namespace zovida {

// Returns true iff error (an errno value) tells of descriptors or memory running short.
inline bool isResourceShortage(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM;
}

// REQUIRES: a call just failed with errno set. Throws ReadError with the system's words when
// errno tells of a shortage; returns otherwise.
inline void throwIfResourceShortage() {
  if (isResourceShortage(errno)) throw ReadError(std::strerror(errno));
}

}  // namespace zovida
