// Opening a file of the host for reading as a ByteStream. Only a regular file opens: a folder,
// FIFO, device or socket is refused before a byte is read, so opening never blocks. A read
// returns fewer bytes than asked only at the end of the file (or on a read error, which counts
// as the end); an interrupted read is retried.
#pragma once

#include <memory>
#include <string>

#include "files/byte_stream.h"

namespace zovida {

// Returns nullptr when path names no regular file or the file cannot be opened.
std::unique_ptr<ByteStream> openRegularFile(const std::string& path);

}  // namespace zovida
