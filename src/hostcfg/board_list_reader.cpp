#include "hostcfg/board_list_reader.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/text.h"

namespace zovida {
namespace {

constexpr unsigned char kVersionRecord = 0xFF;
constexpr unsigned char kBoardRecord = 0x0A;
constexpr std::size_t kHeaderSize = 3;
constexpr double kLowestReadVersion = 2.3;

// "M.m" read as a decimal number: bytes 2 and 30 give 2.3, 3 and 0 give 3.
double versionOf(unsigned char major, unsigned char minor) {
  const std::string text = std::to_string(major) + "." + std::to_string(minor);
  return std::strtod(text.c_str(), nullptr);
}

// Reads count bytes into bytes (replacing its contents); fewer only where the file ends.
void readBytes(ByteStream& file, std::size_t count, std::string& bytes) {
  bytes.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    const std::size_t got = file.read(bytes.data() + filled, count - filled);
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
}

}  // namespace

BoardListReading readHostBoardList(ByteStream& file,
                                   const std::function<bool()>& escapePressed) {
  BoardListReading reading;
  HostBoardList& list = reading.boards;
  if (file.length() <= 4) return reading;
  std::string header;
  std::string data;
  while (true) {
    readBytes(file, kHeaderSize, header);
    if (header.size() < kHeaderSize) return reading;  // the end marker, or no marker
    const auto type = static_cast<unsigned char>(header[0]);
    const std::size_t length =
        static_cast<unsigned char>(header[1]) + 256u * static_cast<unsigned char>(header[2]);
    readBytes(file, length, data);
    if (data.size() < length) return reading;
    if (type == kVersionRecord && length > 0) {
      list.version = versionOf(static_cast<unsigned char>(data.front()),
                               static_cast<unsigned char>(data.back()));
      if (list.version < kLowestReadVersion) return reading;
    } else if (type == kBoardRecord && list.boardCount() < kHostBoardCapacity) {
      std::string_view name(data.data(), std::min(length, kHostBoardNameSize));
      list.add(trimTrailingBlanks(name));
    }
    if (escapePressed()) {
      reading.escaped = true;
      return reading;
    }
  }
}

}  // namespace zovida
