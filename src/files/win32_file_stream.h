// Opening a file on Windows for reading as a ByteStream. Only a file on a disk opens: a folder,
// a device (CON, NUL, COM1) or a pipe is refused before a byte is read. Others may read, write
// and delete the file meanwhile, as on POSIX hosts. A read returns fewer bytes than asked only
// at the end of the file (or on a read error, which counts as the end).
#pragma once

#include <memory>
#include <string>

#include "files/byte_stream.h"

namespace zovida {

// Returns nullptr when path names no file or the file cannot be opened.
std::unique_ptr<ByteStream> openDiskFile(const std::wstring& path);

}  // namespace zovida
