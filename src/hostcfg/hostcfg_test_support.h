// Test support for the host board list: CONFIG.CTL images built record by record or from board
// names, a reading of such an image, and an in-memory folder with one beside a control file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// A folder with a CONFIG.CTL of the given boards and a zib.ctl of the given bytes.
inline MemoryFileSystem boardFolder(std::string_view controlFile,
                                    std::initializer_list<std::string_view> boards = {"General"}) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", configCtlWithBoards(boards));
  folder.addFile("zib.ctl", std::string(controlFile));
  return folder;
}

// Joins lines into a control file, each ended by CR LF.
inline std::string controlFileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace zovida::harness
