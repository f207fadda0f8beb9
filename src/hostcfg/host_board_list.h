// The host board list: the names of the host's message boards, as read from CONFIG.CTL
// (hostcfg/board_list_reader.h), and the host format version. A name has at most 16 bytes; at
// most 64 names are held.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

inline constexpr std::size_t kHostBoardCapacity = 64;
inline constexpr std::size_t kHostBoardNameSize = 16;

class HostBoardList {
 public:
  // The host format version: its plain decimal value.
  double version = 0;

  // Entries 1 to board count, in file order (names()[0] is entry 1).
  const std::vector<std::string>& names() const { return names_; }
  std::size_t boardCount() const { return names_.size(); }
  // Adds the next entry. REQUIRES: boardCount() < kHostBoardCapacity.
  void add(std::string_view name);
  // Returns true iff an entry equals name byte for byte (same length, letter case counts).
  bool holds(std::string_view name) const;

 private:
  // A name of at most 16 bytes as two words and its length: equal iff the names are equal.
  struct PackedName {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::size_t length = 0;
    bool operator==(const PackedName&) const = default;
  };
  // Eight times the capacity, so that nearly every look-up (one per MSGAREA line) finds its name
  // in the first slot it probes: a second probe is a branch taken the other way. A slot is one
  // byte, so the table takes 512 bytes.
  static constexpr std::size_t kSlots = 8 * kHostBoardCapacity;
  static constexpr std::uint8_t kEmpty = 0xFF;  // beyond every place in packed_
  static_assert(kHostBoardCapacity < kEmpty);
  static PackedName pack(std::string_view name);
  static std::size_t slotOf(const PackedName& name);

  std::vector<std::string> names_;
  std::vector<PackedName> packed_;                         // the distinct names
  std::array<std::uint8_t, kSlots> slots_ = emptySlots();  // places in packed_, hashed
  static std::array<std::uint8_t, kSlots> emptySlots();
};

}  // namespace zovida
