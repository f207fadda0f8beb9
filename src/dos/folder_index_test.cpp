#include "dos/folder_index.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zovida {
namespace {

bool filesOnly(EntryKind kind) { return kind == EntryKind::kFile; }
bool isFolderKind(EntryKind kind) { return kind == EntryKind::kFolder; }
bool filesOrFolders(EntryKind kind) {
  return kind == EntryKind::kFile || kind == EntryKind::kFolder;
}

std::vector<FolderIndex::Entry> entriesOf(
    std::initializer_list<std::pair<const char*, EntryKind>> listed) {
  std::vector<FolderIndex::Entry> entries;
  for (const auto& [name, kind] : listed) entries.push_back({name, kind});
  return entries;
}

// The long view: the host's names whole.
class FolderIndexTest : public ::testing::Test {
 protected:
  // "link" is a link to a file: the listing does not tell its kind.
  FolderIndex index_{entriesOf({{"zib.ctl", EntryKind::kFile},
                                {"ZIB.CTL", EntryKind::kFolder},
                                {"Zib.Ctl", EntryKind::kFile},
                                {".hidden", EntryKind::kFile},
                                {"..", EntryKind::kFolder},
                                {"fifo", EntryKind::kOther},
                                {"link", EntryKind::kUnknown},
                                {"a*b", EntryKind::kFile},
                                {"aXb", EntryKind::kFile}}),
                     NameView::kLong};
  std::map<std::string, int> asked_;
  FolderIndex::KindOf kindOf_ = [this](const std::string& name) {
    ++asked_[name];
    return EntryKind::kFile;
  };

  std::string choose(std::string_view pattern, FolderIndex::Accepts accepts) {
    const auto chosen = index_.choose(pattern, accepts, kindOf_);
    if (!chosen) return "(none)";
    EXPECT_EQ(chosen->dosName, chosen->name);
    return chosen->name;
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

EntryKind never(const std::string&) { return EntryKind::kOther; }

std::string nameChosen(const FolderIndex& index, std::string_view part,
                       FolderIndex::Accepts accepts) {
  const auto chosen = index.choose(part, accepts, never);
  return chosen ? chosen->name : "(none)";
}

TEST(FolderIndex, ManyNamesEqualButForCase) {
  const FolderIndex index(entriesOf({{"ab", EntryKind::kFolder},
                                     {"aB", EntryKind::kFolder},
                                     {"Ab", EntryKind::kFolder},
                                     {"AB", EntryKind::kFolder},
                                     {"abc", EntryKind::kFolder},
                                     {"a", EntryKind::kFolder},
                                     {"b", EntryKind::kFolder},
                                     {"ba", EntryKind::kFile}}),
                          NameView::kLong);
  EXPECT_EQ(nameChosen(index, "ab", filesOrFolders), "ab");
  EXPECT_EQ(nameChosen(index, "AB", filesOrFolders), "AB");
  EXPECT_EQ(nameChosen(index, "aB", filesOrFolders), "aB");
  EXPECT_EQ(nameChosen(index, "ba", filesOnly), "ba");
  EXPECT_EQ(nameChosen(index, "BA", filesOnly), "ba");
  EXPECT_EQ(nameChosen(index, "ab", filesOnly), "(none)");
}

// Many look-ups through the same names equal but for case, of mixed kinds, some unknown until
// asked: each answer is the one a fresh index (that never looked before) gives, however often
// the names are searched, in either kind rule.
TEST(FolderIndex, LookUpsThroughCaseTwinsAnswerAsTheFirstDoes) {
  std::mt19937 random(29);
  std::vector<FolderIndex::Entry> entries;
  const EntryKind kinds[] = {EntryKind::kFile, EntryKind::kFolder, EntryKind::kOther,
                             EntryKind::kUnknown};
  std::vector<std::string> parts;
  // The names "folder" are files but the last in byte order: long walks for a search of folders.
  for (const char* base : {"abcdefghij", "news.txt", "temp", "folder"}) {
    const std::string name(base);
    for (unsigned variant = 0; variant < 64; ++variant) {
      std::string twin = name;
      for (std::size_t bit = 0; bit < 6 && bit < twin.size(); ++bit) {
        if ((variant >> bit & 1) != 0) twin[bit] = static_cast<char>(twin[bit] - 'a' + 'A');
      }
      parts.push_back(twin);
      if (name == "folder") {
        entries.push_back({twin, variant == 0 ? EntryKind::kFolder : EntryKind::kFile});
      } else if (random() % 3 != 0) {
        entries.push_back({twin, kinds[random() % 4]});
      }
    }
  }
  parts.push_back("ABCDEFGHIJX");  // no name of it, in the place before a group
  const FolderIndex::KindOf kindOf = [](const std::string& name) {
    return name.back() % 2 == 0 ? EntryKind::kFolder : EntryKind::kFile;
  };
  const auto nameOf = [](const std::optional<FolderIndex::Chosen>& chosen) {
    return chosen ? chosen->name : "(none)";
  };
  const FolderIndex index(entries, NameView::kLong);
  for (int round = 0; round < 3; ++round) {
    for (const std::string& part : parts) {
      for (const FolderIndex::Accepts accepts : {filesOnly, isFolderKind, filesOrFolders}) {
        const FolderIndex fresh(entries, NameView::kLong);
        EXPECT_EQ(nameOf(index.choose(part, accepts, kindOf)),
                  nameOf(fresh.choose(part, accepts, kindOf)))
            << part << ", round " << round;
      }
    }
  }
}

// The DOS view of a folder listed in this order, as the emulator showed it.
class DosViewTest : public ::testing::Test {
 protected:
  FolderIndex index_{entriesOf({{"readme.txt", EntryKind::kFile},
                                {"Readme.TXT", EntryKind::kFile},
                                {"welcome_message.txt", EntryKind::kFile},
                                {"page.html", EntryKind::kFile},
                                {"two words.txt", EntryKind::kFile},
                                {".hidden", EntryKind::kFile},
                                {"..", EntryKind::kFolder},
                                {"SHORT", EntryKind::kFile},
                                {"LONGNAME.TXT", EntryKind::kFile},
                                {"a+b.txt", EntryKind::kFile},
                                {"x.y", EntryKind::kFile},
                                {"x.yz", EntryKind::kFile},
                                {"y..", EntryKind::kFile},
                                {"long name folder", EntryKind::kFolder},
                                {"abcdefgh.i.j", EntryKind::kFile},
                                {"fifo", EntryKind::kOther}}),
                     NameView::kDos};

  // "host name -> DOS name" of the entry chosen, or "(none)".
  std::string choose(std::string_view part, FolderIndex::Accepts accepts = filesOrFolders) {
    const auto chosen = index_.choose(part, accepts, never);
    return chosen ? chosen->name + " -> " + chosen->dosName : "(none)";
  }
};

TEST_F(DosViewTest, FindsEntriesByTheirDosNamesOnly) {
  const struct {
    std::string part;
    std::string chosen;
  } cases[] = {
      {"README.TXT", "readme.txt -> README.TXT"},
      {"readme.txt", "readme.txt -> README.TXT"},
      {"README~1.TXT", "Readme.TXT -> README~1.TXT"},
      {"Readme.TXT", "readme.txt -> README.TXT"},
      {"WELCOM~1.TXT", "welcome_message.txt -> WELCOM~1.TXT"},
      {"welcom~1.txt", "welcome_message.txt -> WELCOM~1.TXT"},
      {"welcome_message.txt", "(none)"},
      {"PAGE~1.HTM", "page.html -> PAGE~1.HTM"},
      {"page.html", "(none)"},
      {"TWOWOR~1.TXT", "two words.txt -> TWOWOR~1.TXT"},
      {"HIDDEN~1", ".hidden -> HIDDEN~1"},
      {".hidden", "(none)"},
      // Given names cut to 8.3 before the search.
      {"LONGNAMEXYZ.TXT", "LONGNAME.TXT -> LONGNAME.TXT"},
      {"LONGNAME.TXTX", "LONGNAME.TXT -> LONGNAME.TXT"},
      {"WELCOM~1.TXTX", "welcome_message.txt -> WELCOM~1.TXT"},
      {"SHORT.", "SHORT -> SHORT"},
      {"SHORT  ", "SHORT -> SHORT"},
      {"SHORT..", "(none)"},
      {"SHORT.X.", "(none)"},
      {"LONGNAME.TXT.", "(none)"},
      {"SH ORT", "SHORT -> SHORT"},
      {"two words.txt", "(none)"},
      {"WELCOME_MESSAGE", "(none)"},
      {"WELCOM~1", "(none)"},
      // Wildcards by field on the DOS names.
      {"WELCOM*", "(none)"},
      {"W*E.TXT", "welcome_message.txt -> WELCOM~1.TXT"},
      {"?????.TXT", "a+b.txt -> A+B.TXT"},
      {"???.TXT", "a+b.txt -> A+B.TXT"},
      {"SHORT.*", "SHORT -> SHORT"},
      {"SHORT???", "SHORT -> SHORT"},
      {"SHORT?.?", "SHORT -> SHORT"},
      {"SH*RT", "SHORT -> SHORT"},
      {"S*T", "SHORT -> SHORT"},
      {"X.?", "x.y -> X.Y"},
      {"X.*Z", "x.y -> X.Y"},
      {"X.??Z", "(none)"},
      {"X.YZ", "x.yz -> X.YZ"},
      {"LONGNA~1", "long name folder -> LONGNA~1"},
      {"LONGNA~1.", "long name folder -> LONGNA~1"},
      // "y.." keeps "Y.", which no given name reaches.
      {"Y", "(none)"},
      {"Y.", "(none)"},
      // A name of several dots is found by its last one, and still shows all of them.
      {"ABCDEFGH.J", "abcdefgh.i.j -> ABCDEFGH.I.J"},
      {"ABCDEFGH.I.J", "(none)"},
      {"FIFO", "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(choose(c.part), c.chosen) << c.part;
}

TEST_F(DosViewTest, ChoosesTheFirstDosNameInKeyOrderThatIsOfAKindAccepted) {
  EXPECT_EQ(choose("*.*"), "a+b.txt -> A+B.TXT");
  EXPECT_EQ(choose("*"), ".hidden -> HIDDEN~1");
  EXPECT_EQ(choose("L*", isFolderKind), "long name folder -> LONGNA~1");
  EXPECT_EQ(choose("LONGNA~1", filesOnly), "(none)");
  EXPECT_EQ(choose("README*.TXT"), "readme.txt -> README.TXT");
  EXPECT_EQ(choose("README?.TXT"), "readme.txt -> README.TXT");
}

TEST(DosView, EqualDosNamesAreTriedInListingOrder) {
  // A kept name listed first, and a generated one equal to it.
  const FolderIndex index(
      entriesOf({{"WELCOM~1.TXT", EntryKind::kFolder}, {"welcome_message.txt", EntryKind::kFile}}),
      NameView::kDos);
  EXPECT_EQ(nameChosen(index, "WELCOM~1.TXT", filesOrFolders), "WELCOM~1.TXT");
  EXPECT_EQ(nameChosen(index, "WELCOM~1.TXT", filesOnly), "welcome_message.txt");
}

TEST(DosView, ManyNamesEqualButForCaseEachHaveTheirOwnDosName) {
  std::vector<FolderIndex::Entry> entries;
  for (unsigned variant = 0; variant < 256; ++variant) {
    std::string name = "abcdefgh";
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((variant >> bit & 1) != 0) name[bit] = static_cast<char>(name[bit] - 'a' + 'A');
    }
    entries.push_back({name, EntryKind::kFile});
  }
  const FolderIndex index(std::move(entries), NameView::kDos);
  EXPECT_EQ(nameChosen(index, "ABCDEFGH", filesOnly), "abcdefgh");
  EXPECT_EQ(nameChosen(index, "ABCDEF~1", filesOnly), "Abcdefgh");
  EXPECT_EQ(nameChosen(index, "ABCDE~10", filesOnly), "aBcDefgh");
  EXPECT_EQ(nameChosen(index, "ABCD~255", filesOnly), "ABCDEFGH");
  EXPECT_EQ(nameChosen(index, "ABCDEFGH", isFolderKind), "(none)");
}

}  // namespace
}  // namespace zovida
