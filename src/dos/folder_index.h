// FolderIndex: one listing of a folder, made once and asked many times. It holds the entries'
// names in byte order (names beginning with "." are hidden and left out, "." and ".." with them)
// and each entry's kind once it is known. The search's choice among the matches: an entry whose
// name is the pattern byte for byte first, then the others in byte order of names; the first of
// them whose kind the search accepts. A plain name is found by binary search among the names in
// upper-cased order, a pattern with wildcards by one pass. Nothing here touches a file system:
// kinds the listing did not tell are asked of the caller, once per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

enum class EntryKind : std::uint8_t { kUnknown, kFile, kFolder, kOther };

class FolderIndex {
 public:
  struct Entry {
    std::string name;
    mutable EntryKind kind = EntryKind::kUnknown;  // learnt as the search asks
  };
  using Accepts = bool (*)(EntryKind);
  using KindOf = std::function<EntryKind(const std::string& name)>;

  // entries: in any order; hidden names are dropped here.
  explicit FolderIndex(std::vector<Entry> entries);

  // The name of the entry that pattern chooses among those accepts() takes, or nothing.
  // kindOf() is asked for a candidate whose kind is still unknown.
  std::optional<std::string> choose(std::string_view pattern, Accepts accepts,
                                    const KindOf& kindOf) const;

  // Bytes held, for a bound on the listings kept.
  std::size_t bytesHeld() const { return bytes_; }

 private:
  bool accepted(const Entry& entry, Accepts accepts, const KindOf& kindOf) const;

  std::vector<Entry> entries_;          // in byte order of names
  std::vector<std::uint32_t> byUpper_;  // entries_ positions in upper-cased order, then byte order
  std::size_t bytes_ = 0;
};

}  // namespace zovida
