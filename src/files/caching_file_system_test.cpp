#include "files/caching_file_system.h"

#include <gtest/gtest.h>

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

TEST(CachingFileSystem, ForgetsWhenFull) {
  CountingFileSystem inner;
  CachingFileSystem cached(inner, 2);
  for (const char* name : {"A", "B", "C", "A"}) cached.search(name, LookupKind::kOrdinaryFilesOnly);
  EXPECT_EQ(inner.searches, 4);
}

}  // namespace
}  // namespace zovida
