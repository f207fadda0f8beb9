#include "files/folder_listings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zovida {
namespace {

// A listing of one entry with a name of the given size.
FolderIndex listingOf(std::size_t nameBytes) {
  return FolderIndex({{std::string(nameBytes, 'x'), EntryKind::kFile}}, NameView::kLong);
}

TEST(FolderListings, ListsEachFolderOnce) {
  FolderListings listings;
  std::vector<std::string> listed;
  const auto list = [&](const std::string& folder) -> std::optional<FolderIndex> {
    listed.push_back(folder);
    return listingOf(1);
  };
  for (int round = 0; round < 3; ++round) {
    for (const char* folder : {"/a", "/b", "/a/c"}) ASSERT_NE(listings.find(folder, list), nullptr);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"/a", "/b", "/a/c"}));
}

TEST(FolderListings, ClearedListingsAreListedAgain) {
  FolderListings listings;
  int listed = 0;
  const auto list = [&](const std::string&) -> std::optional<FolderIndex> {
    ++listed;
    return listingOf(1);
  };
  listings.find("/a", list);
  listings.clear();
  listings.find("/a", list);
  listings.find("/a", list);
  EXPECT_EQ(listed, 2);
}

TEST(FolderListings, AFailureIsNotHeld) {
  FolderListings listings;
  int tries = 0;
  const auto fail = [&](const std::string&) -> std::optional<FolderIndex> {
    ++tries;
    return std::nullopt;
  };
  EXPECT_EQ(listings.find("/denied", fail), nullptr);
  EXPECT_EQ(listings.find("/denied", fail), nullptr);
  EXPECT_EQ(tries, 2);
}

TEST(FolderListings, PastTheBoundTheListingUsedLongestAgoGoes) {
  static_assert(FolderListings::kKeptRecent == 4);
  const std::size_t one = listingOf(1000).bytesHeld() + 2;  // and the folder's name
  FolderListings listings(5 * one);
  std::vector<std::string> listed;
  const auto list = [&](const std::string& folder) -> std::optional<FolderIndex> {
    listed.push_back(folder);
    return listingOf(1000);
  };
  for (const char* folder : {"/a", "/b", "/c", "/d", "/e", "/a", "/f", "/a", "/b"}) {
    ASSERT_NE(listings.find(folder, list), nullptr);
  }
  // /f pushed out /b, the one used longest ago; /a stayed, used again and again.
  EXPECT_EQ(listed, (std::vector<std::string>{"/a", "/b", "/c", "/d", "/e", "/f", "/b"}));
  // A listing beyond the bound on its own is still given.
  FolderListings small(10);
  EXPECT_NE(small.find("/big", list), nullptr);
  EXPECT_NE(small.find("/big", list), nullptr);
  EXPECT_EQ(listed.back(), "/big");
  EXPECT_EQ(listed.size(), 8u);
}

// Lines that name files in two folders in turn, through a path, where the two listings do not
// fit in the bound together: each folder is listed once, as when the lines are grouped by
// folder. Past the few used last, the bound holds again.
TEST(FolderListings, TwoBigFoldersInTurnAreListedOnce) {
  const std::size_t big = listingOf(2000).bytesHeld() + 8;
  FolderListings listings(big + big / 2);
  std::vector<std::string> listed;
  const auto list = [&](const std::string& folder) -> std::optional<FolderIndex> {
    listed.push_back(folder);
    return listingOf(folder.ends_with("big") ? 2000 : 1);
  };
  for (int line = 0; line < 200; ++line) {
    for (const char* folder : {"/", "/bbs", line % 2 == 0 ? "/bbs/a-big" : "/bbs/b-big"}) {
      ASSERT_NE(listings.find(folder, list), nullptr);
    }
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"/", "/bbs", "/bbs/a-big", "/bbs/b-big"}));
  // A third and a fourth big folder push out the listings used longest ago, /bbs/a-big first.
  for (const char* folder : {"/c-big", "/d-big", "/bbs/a-big"}) listings.find(folder, list);
  EXPECT_EQ(listed.back(), "/bbs/a-big");
  EXPECT_EQ(listed.size(), 7u);
}

}  // namespace
}  // namespace zovida
