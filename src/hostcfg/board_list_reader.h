// Reading CONFIG.CTL, the host's binary configuration file, into a host board list. The file is
// a sequence of records (a type byte, a 16-bit little-endian length, that many data bytes)
// closed by one zero byte. Board records (0x0A) give names: their first 16 data bytes, trailing
// blanks removed, every other byte kept as stored; names beyond the 64th are dropped. Version
// records (0xFF) set the host format version from their first and last data byte ("M.m" read as
// a decimal number), and one below 2.3 stops the reading. A file of 4 bytes or less holds no
// record; a file that ends inside a record stops the reading there, the partial record dropped.
// Printing what was read is the caller's.
#pragma once

#include <functional>

#include "files/byte_stream.h"
#include "hostcfg/host_board_list.h"

namespace zovida {

struct BoardListReading {
  HostBoardList boards;  // with the host format version
  bool escaped = false;  // ESC ended the reading between two records
};

// Reads the records of file. escapePressed is asked after every record read, except one whose
// version stops the reading; when it answers true the reading ends there. A read that fails
// throws ReadError.
BoardListReading readHostBoardList(ByteStream& file,
                                   const std::function<bool()>& escapePressed);

}  // namespace zovida
