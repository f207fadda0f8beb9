#include "dos/folder_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zovida {
namespace {

bool filesOnly(EntryKind kind) { return kind == EntryKind::kFile; }
bool filesOrFolders(EntryKind kind) {
  return kind == EntryKind::kFile || kind == EntryKind::kFolder;
}

class FolderIndexTest : public ::testing::Test {
 protected:
  // "link" is a link to a file: the listing does not tell its kind.
  FolderIndex index_{{{"zib.ctl", EntryKind::kFile},
                      {"ZIB.CTL", EntryKind::kFolder},
                      {"Zib.Ctl", EntryKind::kFile},
                      {".hidden", EntryKind::kFile},
                      {"..", EntryKind::kFolder},
                      {"fifo", EntryKind::kOther},
                      {"link", EntryKind::kUnknown},
                      {"a*b", EntryKind::kFile},
                      {"aXb", EntryKind::kFile}}};
  std::map<std::string, int> asked_;
  FolderIndex::KindOf kindOf_ = [this](const std::string& name) {
    ++asked_[name];
    return EntryKind::kFile;
  };

  std::string choose(std::string_view pattern, FolderIndex::Accepts accepts) {
    return index_.choose(pattern, accepts, kindOf_).value_or("(none)");
  }
};

TEST_F(FolderIndexTest, ChoosesTheExactNameThenByteOrderAmongTheKindsAccepted) {
  const struct {
    std::string pattern;
    FolderIndex::Accepts accepts;
    std::string chosen;
  } cases[] = {
      {"zib.ctl", filesOnly, "zib.ctl"},
      {"ZIB.CTL", filesOrFolders, "ZIB.CTL"},
      // The exact name is a folder: the others equal but for case, in byte order.
      {"ZIB.CTL", filesOnly, "Zib.Ctl"},
      {"zIB.ctl", filesOnly, "Zib.Ctl"},
      {"zIB.ctl", filesOrFolders, "ZIB.CTL"},
      {"z*", filesOnly, "Zib.Ctl"},
      {"*", filesOrFolders, "ZIB.CTL"},
      // A name holding a wildcard is preferred when it is the pattern byte for byte.
      {"a*b", filesOnly, "a*b"},
      {"a?b", filesOnly, "a*b"},  // first in byte order
      {"?X?", filesOnly, "aXb"},
      {"fifo", filesOrFolders, "(none)"},
      {"FIFO", filesOrFolders, "(none)"},
      {"f*", filesOrFolders, "(none)"},
      {"link", filesOnly, "link"},
      {".hidden", filesOnly, "(none)"},
      {".*", filesOrFolders, "(none)"},
      {"..", filesOrFolders, "(none)"},
      {"missing", filesOrFolders, "(none)"},
      {"", filesOrFolders, "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(choose(c.pattern, c.accepts), c.chosen) << c.pattern;
}

TEST_F(FolderIndexTest, AsksAnEntrysKindOnce) {
  EXPECT_EQ(choose("LINK", filesOnly), "link");
  EXPECT_EQ(choose("l*", filesOrFolders), "link");
  EXPECT_EQ(choose("link", filesOnly), "link");
  EXPECT_EQ(asked_, (std::map<std::string, int>{{"link", 1}}));
}

TEST(FolderIndex, ManyNamesEqualButForCase) {
  std::vector<FolderIndex::Entry> entries;
  for (const char* name : {"ab", "aB", "Ab", "AB", "abc", "a", "b"}) {
    entries.push_back({name, EntryKind::kFolder});
  }
  entries.push_back({"ba", EntryKind::kFile});
  const FolderIndex index(std::move(entries));
  const auto never = [](const std::string&) { return EntryKind::kOther; };
  EXPECT_EQ(index.choose("ab", filesOrFolders, never), "ab");
  EXPECT_EQ(index.choose("AB", filesOrFolders, never), "AB");
  EXPECT_EQ(index.choose("aB", filesOrFolders, never), "aB");
  EXPECT_EQ(index.choose("ba", filesOnly, never), "ba");
  EXPECT_EQ(index.choose("BA", filesOnly, never), "ba");
  EXPECT_EQ(index.choose("ab", filesOnly, never), std::nullopt);
}

}  // namespace
}  // namespace zovida
