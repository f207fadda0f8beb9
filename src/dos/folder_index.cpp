#include "dos/folder_index.h"

#include <algorithm>

#include "base/text.h"
#include "dos/dos_path.h"
#include "dos/dos_pattern.h"

namespace zovida {
namespace {

// Compares a and b as their upper-cased forms, without making them.
int compareUpper(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int x = upperCaseByte(static_cast<unsigned char>(a[i]));
    const int y = upperCaseByte(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

FolderIndex::FolderIndex(std::vector<Entry> entries) : entries_(std::move(entries)) {
  std::erase_if(entries_,
                [](const Entry& entry) { return entry.name.empty() || entry.name.front() == '.'; });
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  byUpper_.resize(entries_.size());
  for (std::uint32_t i = 0; i < byUpper_.size(); ++i) byUpper_[i] = i;
  // Stable: names equal when upper-cased stay in byte order.
  std::stable_sort(byUpper_.begin(), byUpper_.end(), [&](std::uint32_t a, std::uint32_t b) {
    return compareUpper(entries_[a].name, entries_[b].name) < 0;
  });
  bytes_ = sizeof(FolderIndex) + entries_.capacity() * (sizeof(Entry) + sizeof(std::uint32_t));
  for (const Entry& entry : entries_) bytes_ += entry.name.size();
}

bool FolderIndex::accepted(const Entry& entry, Accepts accepts, const KindOf& kindOf) const {
  if (entry.kind == EntryKind::kUnknown) entry.kind = kindOf(entry.name);
  return accepts(entry.kind);
}

std::optional<std::string> FolderIndex::choose(std::string_view pattern, Accepts accepts,
                                               const KindOf& kindOf) const {
  // The entry named by the pattern's very bytes goes first.
  const auto exact =
      std::lower_bound(entries_.begin(), entries_.end(), pattern,
                       [](const Entry& entry, std::string_view key) { return entry.name < key; });
  const Entry* const exactEntry =
      exact != entries_.end() && exact->name == pattern ? &*exact : nullptr;
  if (exactEntry != nullptr && accepted(*exactEntry, accepts, kindOf)) return exactEntry->name;

  if (!hasWildcard(pattern)) {
    // The names equal to the pattern but for letter case, in byte order.
    auto it = std::lower_bound(byUpper_.begin(), byUpper_.end(), pattern,
                               [&](std::uint32_t i, std::string_view key) {
                                 return compareUpper(entries_[i].name, key) < 0;
                               });
    for (; it != byUpper_.end() && compareUpper(entries_[*it].name, pattern) == 0; ++it) {
      const Entry& entry = entries_[*it];
      if (&entry != exactEntry && accepted(entry, accepts, kindOf)) return entry.name;
    }
    return std::nullopt;
  }
  const DosPattern compiled(pattern);
  for (const Entry& entry : entries_) {
    if (&entry != exactEntry && compiled.matches(entry.name) && accepted(entry, accepts, kindOf)) {
      return entry.name;
    }
  }
  return std::nullopt;
}

}  // namespace zovida
