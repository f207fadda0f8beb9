// Test support for the host board list: CONFIG.CTL images built record by record or from board
// names, and a reading of such an image.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "files/memory_file_system.h"
#include "hostcfg/board_list_reader.h"

namespace zovida::harness {

// One CONFIG.CTL record.
inline std::string configRecord(unsigned char type, std::string_view data) {
  std::string record(1, static_cast<char>(type));
  record += static_cast<char>(data.size() & 0xFF);
  record += static_cast<char>(data.size() >> 8);
  record += data;
  return record;
}

// A CONFIG.CTL of version 2.3 holding boards (each padded to 16 bytes with blanks, plus 4 bytes).
inline std::string configCtlWithBoards(std::initializer_list<std::string_view> boards) {
  std::string bytes = configRecord(0xFF, "\x02\x03");
  for (std::string_view board : boards) {
    std::string data(board);
    data.resize(16, ' ');
    data.append(4, '\0');
    bytes += configRecord(0x0A, data);
  }
  bytes += '\0';
  return bytes;
}

// Reads bytes as CONFIG.CTL; ESC is pressed at the poll after record number escapeAfter (0:
// never).
inline BoardListReading readBoardList(std::string bytes, int escapeAfter = 0) {
  MemoryByteStream file(std::move(bytes));
  int polls = 0;
  return readHostBoardList(file, [&] { return ++polls == escapeAfter; });
}

}  // namespace zovida::harness
