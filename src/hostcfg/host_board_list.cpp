#include "hostcfg/host_board_list.h"

#include <bit>

#include "base/byte_words.h"

namespace zovida {

HostBoardList::PackedName HostBoardList::pack(std::string_view name) {
  // Fixed-size loads, not a copy of the name's size, which every MSGAREA line would pay as a call.
  const auto words = sixteenBytesAsWords(name.data(), name.size());
  return PackedName{words[0], words[1], name.size()};
}

std::array<std::uint8_t, HostBoardList::kSlots> HostBoardList::emptySlots() {
  std::array<std::uint8_t, kSlots> slots;
  slots.fill(kEmpty);
  return slots;
}

std::size_t HostBoardList::slotOf(const PackedName& name) {
  const std::uint64_t mixed =
      (name.high * 0x9E3779B97F4A7C15ULL) ^ (name.low * 0xC2B2AE3D27D4EB4FULL) ^ name.length;
  constexpr int kSlotBits = std::countr_zero(kSlots);
  static_assert(kSlots == std::size_t{1} << kSlotBits);
  return static_cast<std::size_t>(mixed >> (64 - kSlotBits));  // the best-mixed bits
}

void HostBoardList::add(std::string_view name) {
  names_.emplace_back(name);
  const PackedName packed = pack(name);
  std::size_t i = slotOf(packed);
  for (; slots_[i] != kEmpty; i = (i + 1) % kSlots) {
    if (packed_[slots_[i]] == packed) return;  // the same name twice: one slot serves both
  }
  slots_[i] = static_cast<std::uint8_t>(packed_.size());
  packed_.push_back(packed);
}

bool HostBoardList::holds(std::string_view name) const {
  // Entries have at most 16 bytes, so a longer name is held by none.
  if (name.size() > kHostBoardNameSize) return false;
  const PackedName packed = pack(name);
  for (std::size_t i = slotOf(packed); slots_[i] != kEmpty; i = (i + 1) % kSlots) {
    if (packed_[slots_[i]] == packed) return true;
  }
  return false;
}

}  // namespace zovida
