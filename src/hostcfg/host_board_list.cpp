#include "hostcfg/host_board_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/text.h"
#include "driver/run.h"
#include "files/config_bytes.h"

namespace zovida {
namespace {

constexpr unsigned char kVersionRecord = 0xFF;
constexpr unsigned char kBoardRecord = 0x0A;
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kBoardNameSize = 16;
constexpr double kLowestReadVersion = 2.3;

// "M.m" read as a decimal number: bytes 2 and 30 give 2.3, 3 and 0 give 3.
double versionOf(unsigned char major, unsigned char minor) {
  const std::string text = std::to_string(major) + "." + std::to_string(minor);
  return std::strtod(text.c_str(), nullptr);
}

enum class Reading { kDone, kAborted };

// Reads the records into list until the end marker, a version below 2.3, ESC, or a file that
// ends early (a truncated header or data: the partial record is dropped and reading stops).
Reading readRecords(Console& console, ConfigByteReader& file, HostBoardList& list) {
  if (file.length() <= 4) return Reading::kDone;
  std::string header;
  std::string data;
  while (true) {
    file.read(kHeaderSize, header);
    if (header.size() < kHeaderSize) return Reading::kDone;  // the end marker, or no marker
    const auto type = static_cast<unsigned char>(header[0]);
    const std::size_t length =
        static_cast<unsigned char>(header[1]) + 256u * static_cast<unsigned char>(header[2]);
    file.read(length, data);
    if (data.size() < length) return Reading::kDone;
    if (type == kVersionRecord && length > 0) {
      list.version = versionOf(static_cast<unsigned char>(data.front()),
                               static_cast<unsigned char>(data.back()));
      if (list.version < kLowestReadVersion) return Reading::kDone;
    } else if (type == kBoardRecord && list.boardCount() < kHostBoardCapacity) {
      std::string_view name(data.data(), std::min(length, kBoardNameSize));
      list.add(trimTrailingBlanks(name));
    }
    const auto key = console.pollKey();
    if (key && *key == Key::plain(kEscape)) return Reading::kAborted;
  }
}

}  // namespace

HostBoardList::PackedName HostBoardList::pack(std::string_view name) {
  char bytes[kBoardNameSize] = {};
  name.copy(bytes, kBoardNameSize);  // not memcpy: an empty view may have no data at all
  PackedName packed;
  std::memcpy(&packed.high, bytes, sizeof packed.high);
  std::memcpy(&packed.low, bytes + sizeof packed.high, sizeof packed.low);
  packed.length = name.size();
  return packed;
}

std::array<HostBoardList::PackedName, HostBoardList::kSlots> HostBoardList::emptySlots() {
  std::array<PackedName, kSlots> slots;
  for (PackedName& slot : slots) slot.length = kNoName;
  return slots;
}

std::size_t HostBoardList::slotOf(const PackedName& name) {
  const std::uint64_t mixed =
      (name.high * 0x9E3779B97F4A7C15ULL) ^ (name.low * 0xC2B2AE3D27D4EB4FULL) ^ name.length;
  return static_cast<std::size_t>(mixed >> 57) % kSlots;  // the 7 best-mixed bits
}

void HostBoardList::add(std::string_view name) {
  names_.emplace_back(name);
  const PackedName packed = pack(name);
  std::size_t i = slotOf(packed);
  for (; slots_[i].length != kNoName; i = (i + 1) % kSlots) {
    if (slots_[i] == packed) return;  // the same name twice: one slot serves both
  }
  slots_[i] = packed;
}

bool HostBoardList::holds(std::string_view name) const {
  // Entries have at most 16 bytes, so a longer name is held by none.
  if (name.size() > kBoardNameSize) return false;
  const PackedName packed = pack(name);
  for (std::size_t i = slotOf(packed); slots_[i].length != kNoName; i = (i + 1) % kSlots) {
    if (slots_[i] == packed) return true;
  }
  return false;
}

void loadHostBoardList(Run& run) {
  Console& console = run.console;
  const SearchResult found = run.fileSystem.search("config.ctl", LookupKind::kOrdinaryFilesOnly);
  if (!found.found) run.end(Ending::kNoConfigCtl, {"WARNING: CONFIG.CTL is not found."});
  auto stream = run.fileSystem.open(found.path);
  if (!stream) run.end(Ending::kConfigCtlUnreadable, {"WARNING: CONFIG.CTL cannot be read."});
  console.printText("Reading message board names from CONFIG.CTL file which is ");
  HostBoardList list;
  auto file = std::make_unique<ConfigByteReader>(std::move(stream));
  const Reading reading = readRecords(console, *file, list);
  file.reset();
  if (reading == Reading::kAborted) run.end(Ending::kConfigCtlAborted, {"Abort"});
  run.hostBoards = std::move(list);
  console.printText("VELM");
  console.printNumber(run.hostBoards.version);
  console.printText("format.");
  console.lineEnd();
  console.printNumber(static_cast<double>(run.hostBoards.boardCount()));
  console.printText("message areas found.");
  console.lineEnd();
}

}  // namespace zovida
