// Opening a file of the host for reading as a ByteStream, one file per system
// (file_stream_posix.cpp, file_stream_win32.cpp). Only a regular file opens: a folder, FIFO,
// device (CON, NUL on Windows) or socket is refused before a byte is read, so opening never
// blocks. A read returns fewer bytes than asked only at the end of the file; a read error throws
// ReadError, and an interrupted read is retried. On Windows the path is UTF-8, and
// others may read, write and delete the file meanwhile, as on POSIX hosts.
#pragma once

#include <memory>
#include <string>

#include "files/byte_stream.h"

namespace zovida {

// Returns nullptr when path names no regular file or the file cannot be opened. Throws
// ReadError when the machine is short of descriptors or memory for the open.
std::unique_ptr<ByteStream> openRegularFile(const std::string& path);

}  // namespace zovida
