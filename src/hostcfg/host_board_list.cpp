#include "hostcfg/host_board_list.h"

#include <bit>
#include <cstring>

namespace zovida {

namespace {
template <typename Word>
Word load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}
}  // namespace

HostBoardList::PackedName HostBoardList::pack(std::string_view name) {
  // Two loads of fixed size that together cover every byte (overlapping where the name is
  // shorter than both), so names of one length pack alike iff they are equal; no copy of a
  // variable size, which every MSGAREA line would pay for as a call.
  const char* const bytes = name.data();
  const std::size_t size = name.size();
  PackedName packed;
  packed.length = size;
  if (size >= 8) {
    packed.high = load<std::uint64_t>(bytes);
    packed.low = load<std::uint64_t>(bytes + size - 8);
  } else if (size >= 4) {
    packed.high = load<std::uint32_t>(bytes);
    packed.low = load<std::uint32_t>(bytes + size - 4);
  } else if (size > 0) {
    const auto byte = [&](std::size_t i) {
      return std::uint64_t{static_cast<unsigned char>(bytes[i])};
    };
    packed.high = byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
  }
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
  constexpr int kSlotBits = std::countr_zero(kSlots);
  static_assert(kSlots == std::size_t{1} << kSlotBits);
  return static_cast<std::size_t>(mixed >> (64 - kSlotBits));  // the best-mixed bits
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
  if (name.size() > kHostBoardNameSize) return false;
  const PackedName packed = pack(name);
  for (std::size_t i = slotOf(packed); slots_[i].length != kNoName; i = (i + 1) % kSlots) {
    if (slots_[i] == packed) return true;
  }
  return false;
}

}  // namespace zovida
