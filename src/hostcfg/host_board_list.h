// The host board list: the names of the host's message boards, read from the host's binary
// CONFIG.CTL (records of a type byte, a 16-bit little-endian length and data, closed by one zero
// byte). Board records give names (their first 16 data bytes, trailing blanks removed; every
// other byte kept as stored); version records set the host format version, and one below 2.3
// stops the reading.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

class Run;

inline constexpr std::size_t kHostBoardCapacity = 64;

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
    std::size_t length = 0;  // kNoName in an empty slot
    bool operator==(const PackedName&) const = default;
  };
  static constexpr std::size_t kNoName = ~std::size_t{0};
  // Twice the capacity, so a look-up of every MSGAREA line probes a slot or two.
  static constexpr std::size_t kSlots = 2 * kHostBoardCapacity;
  static PackedName pack(std::string_view name);
  static std::size_t slotOf(const PackedName& name);

  std::vector<std::string> names_;
  std::array<PackedName, kSlots> slots_ = emptySlots();  // the entries, hashed
  static std::array<PackedName, kSlots> emptySlots();
};

// Looks up config.ctl in the current folder, reads it into run.hostBoards and prints the two
// lines of the format version and the board count. Ends the run when CONFIG.CTL is missing or
// cannot be opened, or ESC is pressed while it is read.
void loadHostBoardList(Run& run);

}  // namespace zovida
