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

CachingFileSystem::Rank CachingFileSystem::rankOf(Answers::value_type& held) {
  held.second.rankedUses = held.second.uses;
  const std::uint64_t latestFirst = std::numeric_limits<std::uint64_t>::max() - held.second.lastUse;
  return Rank{held.second.uses, latestFirst, &held};
}

void CachingFileSystem::forgetOne() const {
  for (;;) {
    auto lowest = ranks_.extract(ranks_.begin());
    Answers::value_type& held = *std::get<Answers::value_type*>(lowest.value());
    if (held.second.rankedUses == held.second.uses) {
      bytes_ -= bytesOf(held.first, held.second.result);
      answers_.erase(held.first);
      return;
    }
    lowest.value() = rankOf(held);
    ranks_.insert(std::move(lowest));
  }
}

void CachingFileSystem::forgetAnswers() const {
  ranks_.clear();
  answers_.clear();
  bytes_ = 0;
  inner_.forgetAnswers();
}

const SearchResult& CachingFileSystem::answerFor(std::string_view name, LookupKind kind) const {
  // A name beyond the bound on its own is never kept, so it is not even copied into a key.
  if (kAnswerOverhead + 1 + name.size() > byteCapacity_) return unkept_ = inner_.search(name, kind);
  key_.assign(1, kind == LookupKind::kOrdinaryFilesOnly ? 'F' : 'D').append(name);
  ++clock_;
  if (const auto it = answers_.find(key_); it != answers_.end()) {
    ++it->second.uses;
    it->second.lastUse = clock_;
    return it->second.result;
  }
  unkept_ = inner_.search(name, kind);
  const std::size_t size = bytesOf(key_, unkept_);
  if (size > byteCapacity_ || capacity_ == 0) return unkept_;
  while (!answers_.empty() && (answers_.size() >= capacity_ || bytes_ + size > byteCapacity_)) {
    forgetOne();
  }
  auto& held = *answers_.emplace(key_, Answer{std::move(unkept_), 1, clock_}).first;
  ranks_.insert(rankOf(held));
  bytes_ += size;
  return held.second.result;
}

}  // namespace zovida
