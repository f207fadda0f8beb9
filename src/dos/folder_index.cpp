#include "dos/folder_index.h"

#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "dos/dos_path.h"
#include "dos/dos_pattern.h"
#include "dos/short_names.h"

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

FolderIndex::FolderIndex(std::vector<Entry> entries, NameView view)
    : view_(view), entries_(std::move(entries)) {
  bytes_ = sizeof(FolderIndex);
  if (view_ == NameView::kDos) {
    std::erase_if(entries_, [](const Entry& entry) { return isDotPart(entry.name); });
    ShortNames shortNames(entries_.size());
    byKey_.reserve(entries_.size());
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      std::string dosName = shortNames.next(entries_[i].name);
      const auto key = dosKeyOfEntry(dosName);
      if (!key) continue;
      byKey_.push_back({key->name, key->extension, i});
      if (dosNameOf(*key) != dosName) namesApart_.push_back({i, std::move(dosName)});
    }
    std::sort(byKey_.begin(), byKey_.end(), [](const Keyed& a, const Keyed& b) {
      return std::tie(a.name, a.extension, a.at) < std::tie(b.name, b.extension, b.at);
    });
    bytes_ += entries_.capacity() * sizeof(Entry) + byKey_.capacity() * sizeof(Keyed);
    for (const Entry& entry : entries_) bytes_ += entry.name.size();
    bytes_ += namesApart_.capacity() * sizeof(NameApart);
    for (const NameApart& apart : namesApart_) bytes_ += apart.dosName.size();
    return;
  }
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
  bytes_ += entries_.capacity() * (sizeof(Entry) + sizeof(std::uint32_t));
  for (const Entry& entry : entries_) bytes_ += entry.name.size();
}

bool FolderIndex::accepted(const Entry& entry, Accepts accepts, const KindOf& kindOf) const {
  if (entry.kind == EntryKind::kUnknown) entry.kind = kindOf(entry.name);
  return accepts(entry.kind);
}

FolderIndex::Chosen FolderIndex::chosen(const Keyed& keyed) const {
  const auto apart =
      std::lower_bound(namesApart_.begin(), namesApart_.end(), keyed.at,
                       [](const NameApart& name, std::uint32_t at) { return name.at < at; });
  const bool isApart = apart != namesApart_.end() && apart->at == keyed.at;
  return Chosen{entries_[keyed.at].name, isApart ? apart->dosName : dosNameOf(keyed.key())};
}

std::optional<FolderIndex::Chosen> FolderIndex::choose(std::string_view part, Accepts accepts,
                                                       const KindOf& kindOf) const {
  return view_ == NameView::kDos ? chooseDos(part, accepts, kindOf)
                                 : chooseLong(part, accepts, kindOf);
}

std::optional<FolderIndex::Chosen> FolderIndex::chooseDos(std::string_view part, Accepts accepts,
                                                          const KindOf& kindOf) const {
  const std::optional<DosMatch> match = dosMatchOfGiven(part);
  if (!match) return std::nullopt;
  if (!match->isPattern()) {
    auto it =
        std::lower_bound(byKey_.begin(), byKey_.end(), match->key,
                         [](const Keyed& keyed, const DosKey& key) { return keyed.key() < key; });
    for (; it != byKey_.end() && it->key() == match->key; ++it) {
      if (accepted(entries_[it->at], accepts, kindOf)) return chosen(*it);
    }
    return std::nullopt;
  }
  for (const Keyed& keyed : byKey_) {
    if (match->matches(keyed.key()) && accepted(entries_[keyed.at], accepts, kindOf)) {
      return chosen(keyed);
    }
  }
  return std::nullopt;
}

std::optional<FolderIndex::Chosen> FolderIndex::chooseLong(std::string_view part, Accepts accepts,
                                                           const KindOf& kindOf) const {
  // The entry named by the part's very bytes goes first.
  const auto exact =
      std::lower_bound(entries_.begin(), entries_.end(), part,
                       [](const Entry& entry, std::string_view key) { return entry.name < key; });
  const Entry* const exactEntry =
      exact != entries_.end() && exact->name == part ? &*exact : nullptr;
  if (exactEntry != nullptr && accepted(*exactEntry, accepts, kindOf))
    return Chosen{exactEntry->name, exactEntry->name};

  if (!hasWildcard(part)) {
    // The names equal to the part but for letter case, in byte order. The exact entry among
    // them is not accepted, so the first accepted is the same with or without it.
    const auto first = std::lower_bound(byUpper_.begin(), byUpper_.end(), part,
                                        [&](std::uint32_t i, std::string_view key) {
                                          return compareUpper(entries_[i].name, key) < 0;
                                        });
    if (first == byUpper_.end() || compareUpper(entries_[*first].name, part) != 0) {
      return std::nullopt;  // none: the names at this place are another part's
    }
    const auto group = static_cast<std::uint32_t>(first - byUpper_.begin());
    const std::pair<std::uint32_t, std::uintptr_t> rule{group,
                                                        reinterpret_cast<std::uintptr_t>(accepts)};
    std::uint32_t place = kNoPlace;
    if (const auto kept = firstAccepted_.find(rule); kept != firstAccepted_.end()) {
      place = kept->second;
    } else {
      auto it = first;
      for (; it != byUpper_.end() && compareUpper(entries_[*it].name, part) == 0; ++it) {
        if (accepted(entries_[*it], accepts, kindOf)) {
          place = static_cast<std::uint32_t>(it - byUpper_.begin());
          break;
        }
      }
      if (static_cast<std::size_t>(it - first) >= kGroupWorthKeeping) {
        firstAccepted_.emplace(rule, place);
      }
    }
    if (place == kNoPlace) return std::nullopt;
    const Entry& entry = entries_[byUpper_[place]];
    return Chosen{entry.name, entry.name};
  }
  const DosPattern compiled(part);
  for (const Entry& entry : entries_) {
    if (&entry != exactEntry && compiled.matches(entry.name) && accepted(entry, accepts, kindOf)) {
      return Chosen{entry.name, entry.name};
    }
  }
  return std::nullopt;
}

}  // namespace zovida
