#include "files/caching_file_system.h"

#include <gtest/gtest.h>

#include <string>

#include "files/memory_file_system.h"

namespace zovida {
namespace {

class CountingFileSystem : public MemoryFileSystem {
 public:
  SearchResult search(std::string_view name, LookupKind kind) const override {
    ++searches;
    return MemoryFileSystem::search(name, kind);
  }
  mutable int searches = 0;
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

}  // namespace
}  // namespace zovida
