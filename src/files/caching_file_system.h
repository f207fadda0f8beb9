// CachingFileSystem: remembers the answers of another file system's search until it is told to
// forget them (the checker does at each prompt), so a control file that names the same paths on
// many lines costs one directory search per distinct name, not one per line.
//
// The answers kept are bounded in number and in bytes, as a searched name may be as long as a
// line. When a new answer would pass a bound, the answers used least are forgotten first, and of
// those the one used last: a name used on many lines stays whatever comes after it, and a run
// that cycles through just more names than the bound still finds all but one of them kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "files/file_system.h"

namespace zovida {

class CachingFileSystem : public FileSystem {
 public:
  explicit CachingFileSystem(const FileSystem& inner, std::size_t capacity = 4096,
                             std::size_t byteCapacity = std::size_t{4} << 20)
      : inner_(inner), capacity_(capacity), byteCapacity_(byteCapacity) {}

  SearchResult search(std::string_view name, LookupKind kind) const override {
    return answerFor(name, kind);
  }
  bool finds(std::string_view name, LookupKind kind) const override {
    return answerFor(name, kind).found;
  }
  std::unique_ptr<ByteStream> open(const std::string& path) const override {
    return inner_.open(path);
  }
  // Forgets every answer, and has the other file system forget what it keeps.
  void forgetAnswers() const override;

  // The bytes an answer for key takes, as counted against the bound.
  static std::size_t bytesOf(const std::string& key, const SearchResult& answer);

 private:
  struct Answer {
    SearchResult result;
    std::uint64_t uses = 0;
    std::uint64_t lastUse = 0;
    std::uint64_t rankedUses = 0;  // the uses its rank in ranks_ was made with
  };
  using Answers = std::unordered_map<std::string, Answer>;
  // The order of forgetting: fewest uses first, then the latest use first. A hit leaves its rank
  // as it was, lower than its true one (uses only grow); forgetting makes a rank found stale
  // again before it trusts the lowest, so the answer forgotten is the one the true ranks give.
  using Rank = std::tuple<std::uint64_t, std::uint64_t, Answers::value_type*>;
  // The rank of held now, noted in it as the rank that ranks_ holds for it.
  static Rank rankOf(Answers::value_type& held);
  // The held answer, or the inner one in unkept_ when it is not kept.
  const SearchResult& answerFor(std::string_view name, LookupKind kind) const;
  void forgetOne() const;

  const FileSystem& inner_;
  std::size_t capacity_;
  std::size_t byteCapacity_;
  // Keyed by the lookup kind's byte and the name.
  mutable std::string key_;
  mutable Answers answers_;
  mutable SearchResult unkept_;
  mutable std::set<Rank> ranks_;
  mutable std::uint64_t clock_ = 0;
  mutable std::size_t bytes_ = 0;
};

}  // namespace zovida
