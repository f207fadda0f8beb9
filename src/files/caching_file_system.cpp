#include "files/caching_file_system.h"

#include <limits>

namespace zovida {
namespace {

// A map node, a set node and their bookkeeping, besides the texts.
constexpr std::size_t kAnswerOverhead = 192;

}  // namespace

std::size_t CachingFileSystem::bytesOf(const std::string& key, const SearchResult& answer) {
  return kAnswerOverhead + key.size() + answer.storedName.size() + answer.path.size();
}

CachingFileSystem::Rank CachingFileSystem::rankOf(const Answers::value_type& held) {
  const std::uint64_t latestFirst = std::numeric_limits<std::uint64_t>::max() - held.second.lastUse;
  return Rank{held.second.uses, latestFirst, &held.first};
}

void CachingFileSystem::forgetOne() const {
  const auto it = answers_.find(*std::get<const std::string*>(*ranks_.begin()));
  ranks_.erase(ranks_.begin());
  bytes_ -= bytesOf(it->first, it->second.result);
  answers_.erase(it);
}

SearchResult CachingFileSystem::search(std::string_view name, LookupKind kind) const {
  // A name beyond the bound on its own is never kept, so it is not even copied into a key.
  if (kAnswerOverhead + 1 + name.size() > byteCapacity_) return inner_.search(name, kind);
  key_.assign(1, kind == LookupKind::kOrdinaryFilesOnly ? 'F' : 'D').append(name);
  ++clock_;
  if (const auto it = answers_.find(key_); it != answers_.end()) {
    // The rank's node moves to its new place: no node is freed and made again per look-up.
    auto rank = ranks_.extract(rankOf(*it));
    ++it->second.uses;
    it->second.lastUse = clock_;
    rank.value() = rankOf(*it);
    ranks_.insert(std::move(rank));
    return it->second.result;
  }
  SearchResult answer = inner_.search(name, kind);
  const std::size_t size = bytesOf(key_, answer);
  if (size > byteCapacity_ || capacity_ == 0) return answer;
  while (!answers_.empty() && (answers_.size() >= capacity_ || bytes_ + size > byteCapacity_)) {
    forgetOne();
  }
  const auto held = answers_.emplace(key_, Answer{answer, 1, clock_}).first;
  ranks_.insert(rankOf(*held));
  bytes_ += size;
  return answer;
}

}  // namespace zovida
