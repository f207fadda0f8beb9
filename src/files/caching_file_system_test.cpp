#include "files/caching_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/memory_file_system.h"

namespace zovida {
namespace {

class CountingFileSystem : public MemoryFileSystem {
 public:
  SearchResult search(std::string_view name, LookupKind kind) const override {
    ++searches;
    return MemoryFileSystem::search(name, kind);
  }
  void forgetAnswers() const override { ++forgets; }
  mutable int searches = 0;
  mutable int forgets = 0;
};

TEST(CachingFileSystem, SearchesEachNameAndKindOnce) {
  CountingFileSystem inner;
  inner.addFolder("TEMP");
  CachingFileSystem cached(inner);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(cached.search("TEMP", LookupKind::kDirectoriesIncluded).found);
    EXPECT_FALSE(cached.search("TEMP", LookupKind::kOrdinaryFilesOnly).found);
    EXPECT_FALSE(cached.search("NOPE", LookupKind::kDirectoriesIncluded).found);
  }
  EXPECT_EQ(inner.searches, 3);
}

// Forgetting asks the other file system again, and has it forget too; the bounds start afresh.
TEST(CachingFileSystem, ForgettingAsksAgainAndPassesItOn) {
  CountingFileSystem inner;
  CachingFileSystem cached(inner, 2);
  EXPECT_FALSE(cached.search("NEWS.TXT", LookupKind::kOrdinaryFilesOnly).found);
  inner.addFile("NEWS.TXT", "");
  EXPECT_FALSE(cached.search("NEWS.TXT", LookupKind::kOrdinaryFilesOnly).found);
  cached.forgetAnswers();
  EXPECT_EQ(inner.forgets, 1);
  EXPECT_TRUE(cached.search("NEWS.TXT", LookupKind::kOrdinaryFilesOnly).found);
  EXPECT_TRUE(cached.search("NEWS.TXT", LookupKind::kOrdinaryFilesOnly).found);
  EXPECT_FALSE(cached.search("OTHER", LookupKind::kOrdinaryFilesOnly).found);
  EXPECT_FALSE(cached.search("OTHER", LookupKind::kOrdinaryFilesOnly).found);
  EXPECT_EQ(inner.searches, 3);
}

TEST(CachingFileSystem, CyclingThroughOneNameMoreThanTheBoundStillHits) {
  CountingFileSystem inner;
  constexpr int kBound = 4;
  CachingFileSystem cached(inner, kBound);
  const char* const names[] = {"A", "B", "C", "D", "E"};
  for (int round = 0; round < 10; ++round) {
    for (const char* name : names) cached.search(name, LookupKind::kOrdinaryFilesOnly);
  }
  // All five the first time, then two a round: the newest of the once-used answers goes.
  EXPECT_EQ(inner.searches, 5 + 9 * 2);
}

TEST(CachingFileSystem, ANameUsedOftenOutlivesAStreamOfNewOnes) {
  CountingFileSystem inner;
  CachingFileSystem cached(inner, 3);
  for (int i = 0; i < 3; ++i) cached.search("HOT", LookupKind::kOrdinaryFilesOnly);
  for (int i = 0; i < 100; ++i) {
    cached.search("COLD" + std::to_string(i), LookupKind::kOrdinaryFilesOnly);
  }
  const int before = inner.searches;
  cached.search("HOT", LookupKind::kOrdinaryFilesOnly);
  EXPECT_EQ(inner.searches, before);
}

TEST(CachingFileSystem, BoundedInBytes) {
  CountingFileSystem inner;
  const std::string longName(1000, 'N');
  const std::size_t one = CachingFileSystem::bytesOf("F" + longName + "A", {});
  CachingFileSystem cached(inner, 4096, 2 * one);
  // Two long names fit; a third pushes one out.
  for (const char* last : {"A", "B", "A", "B"}) {
    cached.search(longName + last, LookupKind::kOrdinaryFilesOnly);
  }
  EXPECT_EQ(inner.searches, 2);
  cached.search(longName + "C", LookupKind::kOrdinaryFilesOnly);
  cached.search(longName + "A", LookupKind::kOrdinaryFilesOnly);
  cached.search(longName + "B", LookupKind::kOrdinaryFilesOnly);
  EXPECT_EQ(inner.searches, 4);
  // A name longer than the bound on its own is searched every time, never kept.
  const std::string huge(3 * one, 'H');
  for (int i = 0; i < 3; ++i) cached.search(huge, LookupKind::kOrdinaryFilesOnly);
  EXPECT_EQ(inner.searches, 7);
}

// The forgetting rule written plainly: every answer's uses and latest use, the lowest (fewest
// uses, then latest use) forgotten first, found by a scan.
class PlainCache {
 public:
  PlainCache(const FileSystem& files, std::size_t capacity, std::size_t byteCapacity)
      : files_(files), capacity_(capacity), byteCapacity_(byteCapacity) {}

  // Whether the answer for name is one kept from before.
  bool searches(const std::string& name, LookupKind kind) {
    const std::string key = (kind == LookupKind::kOrdinaryFilesOnly ? "F" : "D") + name;
    ++clock_;
    if (const auto it = held_.find(key); it != held_.end()) {
      ++it->second.uses;
      it->second.lastUse = clock_;
      return true;
    }
    const std::size_t size = CachingFileSystem::bytesOf(key, files_.search(name, kind));
    if (size > byteCapacity_ || capacity_ == 0) return false;
    while (!held_.empty() && (held_.size() >= capacity_ || bytes_ + size > byteCapacity_)) {
      const auto lowest = std::min_element(held_.begin(), held_.end(), [](auto& a, auto& b) {
        return a.second.uses != b.second.uses ? a.second.uses < b.second.uses
                                              : a.second.lastUse > b.second.lastUse;
      });
      bytes_ -= lowest->second.bytes;
      held_.erase(lowest);
    }
    held_[key] = {1, clock_, size};
    bytes_ += size;
    return false;
  }

 private:
  struct Use {
    std::int64_t uses;
    std::int64_t lastUse;
    std::size_t bytes;
  };
  const FileSystem& files_;
  std::size_t capacity_;
  std::size_t byteCapacity_;
  std::map<std::string, Use> held_;
  std::int64_t clock_ = 0;
  std::size_t bytes_ = 0;
};

TEST(CachingFileSystem, ForgetsWhatThePlainRuleForgets) {
  std::mt19937 random(17);
  for (int trial = 0; trial < 40; ++trial) {
    const std::size_t capacity = random() % 12;
    const std::size_t byteCapacity = CachingFileSystem::bytesOf("F", {}) + random() % 400;
    CountingFileSystem inner;
    inner.addFolder("D0");
    CachingFileSystem cached(inner, capacity, byteCapacity);
    MemoryFileSystem files;
    files.addFolder("D0");
    PlainCache plain(files, capacity, byteCapacity);
    // Names of skewed popularity and lengths from 2 to 70, so both bounds are reached.
    std::geometric_distribution<int> pick(0.08);
    for (int i = 0; i < 3000; ++i) {
      const int n = pick(random);
      const std::string name = "D" + std::to_string(n) + std::string(n % 7 * 10, 'X');
      const bool orFolder = random() % 3 == 0;
      const LookupKind kind =
          orFolder ? LookupKind::kDirectoriesIncluded : LookupKind::kOrdinaryFilesOnly;
      const int before = inner.searches;
      const bool found = i % 2 == 0 ? cached.search(name, kind).found : cached.finds(name, kind);
      ASSERT_EQ(inner.searches - before, plain.searches(name, kind) ? 0 : 1)
          << "trial " << trial << ", look-up " << i;
      ASSERT_EQ(found, orFolder && n == 0);
    }
  }
}

}  // namespace
}  // namespace zovida
