// FolderIndex: one listing of a folder, made once and asked many times, in one of two views.
//
// The DOS view (the default) is the folder as the emulator's DOS shows it: every entry but "."
// and ".." has one DOS name (ShortNames, made here once, in the order the host listed the
// folder), and a part of a name is cut as DOS cuts it and matched field by field (DosKey) against
// the DOS names only; the long host names never match. A plain part is found by binary search
// among the keys, so many names equal but for case cost no walk.
//
// The long view keeps the host's names whole, for hosts whose DOS sees long names: names
// beginning with "." are hidden, a part matches without regard to case (the checker's
// upper-casing rule), and "*" is any run of bytes (DosPattern).
//
// In both, the search's choice among the matches: an entry whose name is the part byte for byte
// first (long view), then the others in the order of their names (DOS names by key, then listing
// order; host names by byte order); the first of them whose kind the search accepts. Nothing
// here touches a file system: kinds the listing did not tell are asked of the caller, once per
// entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dos/dos_key.h"

namespace zovida {

enum class EntryKind : std::uint8_t { kUnknown, kFile, kFolder, kOther };

// Which names a search sees: the DOS names the emulator shows, or the host's long names.
enum class NameView : std::uint8_t { kDos, kLong };

class FolderIndex {
 public:
  struct Entry {
    std::string name;                              // as the host stores it
    mutable EntryKind kind = EntryKind::kUnknown;  // learnt as the search asks
  };
  using Accepts = bool (*)(EntryKind);
  using KindOf = std::function<EntryKind(const std::string& name)>;
  struct Chosen {
    std::string name;     // as the host stores it, to reach the entry by
    std::string dosName;  // as the search shows it: the DOS name, or the host's in the long view
  };

  // entries: in the order the host listed them.
  FolderIndex(std::vector<Entry> entries, NameView view);

  // The entry that part (one part of a name, wildcards allowed, not "." or "..") chooses among
  // those accepts() takes, or nothing. kindOf() is asked for a candidate whose kind is unknown.
  std::optional<Chosen> choose(std::string_view part, Accepts accepts, const KindOf& kindOf) const;

  // Bytes held, for a bound on the listings kept.
  std::size_t bytesHeld() const { return bytes_; }

 private:
  // A DosKey's fields and the entry's place, packed into 16 bytes.
  struct Keyed {
    std::uint64_t name;
    std::uint32_t extension;
    std::uint32_t at;  // in entries_
    DosKey key() const { return {name, extension}; }
  };

  bool accepted(const Entry& entry, Accepts accepts, const KindOf& kindOf) const;
  Chosen chosen(const Keyed& keyed) const;
  std::optional<Chosen> chooseDos(std::string_view part, Accepts accepts,
                                  const KindOf& kindOf) const;
  std::optional<Chosen> chooseLong(std::string_view part, Accepts accepts,
                                   const KindOf& kindOf) const;

  // A DOS name that its key does not give back ("ABCDEFGH.I.J" is keyed as "ABCDEFGH.J").
  struct NameApart {
    std::uint32_t at;  // in entries_
    std::string dosName;
  };

  NameView view_;
  std::vector<Entry> entries_;          // DOS view: listing order; long view: byte order of names
  std::vector<Keyed> byKey_;            // DOS view: the entries DOS can find, by key then order
  std::vector<NameApart> namesApart_;   // DOS view: by entry
  std::vector<std::uint32_t> byUpper_;  // long view: positions in upper-cased, then byte order
  // Long view: of the names equal but for case that start at a place in byUpper_, the place of
  // the first whose kind a kind rule accepts (kNoPlace for none), kept once a walk to it was
  // long. Kinds once learnt never change, so a group is walked once per rule, not once per
  // look-up through it.
  static constexpr std::uint32_t kNoPlace = UINT32_MAX;
  static constexpr std::size_t kGroupWorthKeeping = 8;
  mutable std::map<std::pair<std::uint32_t, std::uintptr_t>, std::uint32_t> firstAccepted_;
  std::size_t bytes_ = 0;
};

}  // namespace zovida
