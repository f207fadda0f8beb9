#include "files/file_system_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "files/files_test_support.h"

namespace zovida {
namespace {

constexpr LookupKind kFiles = LookupKind::kOrdinaryFilesOnly;
constexpr LookupKind kAll = LookupKind::kDirectoriesIncluded;

// A tree in a real temporary folder, named by wide paths: drive C is mapped to its folder c.
class Win32FileSystemTest : public ::testing::Test {
 protected:
  Win32FileSystemTest() {
    folder(L"c");
    folder(L"c\\BBS");
    folder(L"c\\BBS\\Sub");
    file(L"c\\BBS\\ZIB.CTL", "zib");
    file(L"c\\BBS\\Sub\\Inner.txt", "inner");
    file(L"c\\BBS\\Hidden.ctl", "hidden", FILE_ATTRIBUTE_HIDDEN);
    file(L"c\\BBS\\System.ctl", "system", FILE_ATTRIBUTE_SYSTEM);
    file(L"c\\BBS\\CAF\u00C9.TXT", "cafe");  // code page 437 has it: 0x90
    file(L"c\\BBS\\\u20ACuro.txt", "euro");  // code page 437 lacks the euro sign
    file(L"c\\BBS\\long name.txt", "long");
  }

  std::wstring at(const std::wstring& relative) const {
    return root_.path().wstring() + L"\\" + relative;
  }
  void folder(const std::wstring& relative) const {
    ASSERT_TRUE(CreateDirectoryW(at(relative).c_str(), nullptr));
  }
  void file(const std::wstring& relative, const std::string& bytes, DWORD attributes = 0) const {
    const HANDLE handle = CreateFileW(at(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(handle);
    if (attributes != 0) SetFileAttributesW(at(relative).c_str(), attributes);
  }
  Win32FileSystem inBoard(NameView view = NameView::kDos) const {
    return Win32FileSystem({{'c', at(L"c")}, {'D', at(L"c\\BBS\\Sub")}}, at(L"c\\BBS"), view);
  }
  std::string contents(const SearchResult& found) const {
    const auto stream = inBoard().open(found.path);
    if (!stream) return "(cannot open)";
    std::string bytes(64, '\0');
    bytes.resize(stream->read(bytes.data(), bytes.size()));
    return bytes;
  }

  harness::TemporaryFolder root_;
};

// Each name in both views: the DOS names the emulator shows, and the host's long names.
TEST_F(Win32FileSystemTest, SearchesLikeDos) {
  struct Case {
    std::string name;
    LookupKind kind;
    std::string dosName;   // the stored name in the DOS view; empty when nothing may match
    std::string longName;  // the same in the long view
    std::string contents;  // of the file found, if one is
  };
  const Case cases[] = {
      {"zib.ctl", kFiles, "ZIB.CTL", "ZIB.CTL", "zib"},
      {"ZIB.CTL", kFiles, "ZIB.CTL", "ZIB.CTL", "zib"},
      {"ZIB.CTLX", kFiles, "ZIB.CTL", "", "zib"},  // DOS cuts the extension to three
      {"zib.ctl  ", kFiles, "ZIB.CTL", "", "zib"},
      {"z?b.*", kFiles, "ZIB.CTL", "ZIB.CTL", "zib"},
      {"*.ctl", kFiles, "ZIB.CTL", "ZIB.CTL", "zib"},  // hidden and system files never match
      {"Hidden.ctl", kFiles, "", "", ""},
      {"System.ctl", kAll, "", "", ""},
      {"CAF\x90.TXT", kFiles, "", "CAF\x90.TXT", "cafe"},  // DOS refuses the byte in a name given
      {"caf?.txt", kFiles, "CAF\x90.TXT", "CAF\x90.TXT", "cafe"},
      {"?uro.txt", kFiles, "?URO.TXT", "?uro.txt", "euro"},  // opened by its real name
      {"long name.txt", kFiles, "", "long name.txt", "long"},
      {"LONGNA~1.TXT", kFiles, "LONGNA~1.TXT", "", "long"},
      {"Sub", kFiles, "", "", ""},
      {"sub", kAll, "SUB", "Sub", ""},
      {"Sub\\", kAll, "INNER.TXT", "Inner.txt", "inner"},
      {"sub/inner.TXT", kFiles, "INNER.TXT", "Inner.txt", "inner"},
      {"S*\\Inner.txt", kFiles, "", "", ""},  // no wildcards in folder names
      {"C:\\BBS\\ZIB.CTL", kFiles, "ZIB.CTL", "ZIB.CTL", "zib"},
      {"c:zib.ctl", kFiles, "ZIB.CTL", "ZIB.CTL",
       "zib"},  // a drive without a separator: its current folder
      {"c:sub\\inner.txt", kFiles, "INNER.TXT", "Inner.txt", "inner"},
      {"c:bbs\\zib.ctl", kFiles, "", "", ""},
      {"d:inner.txt", kFiles, "INNER.TXT", "Inner.txt",
       "inner"},  // a drive without the current folder: root
      {"\\BBS\\ZIB.CTL", kFiles, "ZIB.CTL", "ZIB.CTL",
       "zib"},  // the current drive's root is C's folder
      {"..\\..\\..\\BBS\\ZIB.CTL", kFiles, "ZIB.CTL", "ZIB.CTL", "zib"},  // never above the root
      {"..", kAll, "..", "..", ""},
      {"..", kFiles, "", "", ""},
      {"C:\\", kAll, "BBS", "BBS", ""},
      // The current folder's first entry: by DOS name, or by host name in byte order.
      {"C:", kAll, "?URO.TXT", "?uro.txt", "euro"},
      {"nul", kFiles, "", "", ""},
      {"", kAll, "", "", ""},
  };
  for (const NameView view : {NameView::kDos, NameView::kLong}) {
    const Win32FileSystem fileSystem = inBoard(view);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + (view == NameView::kDos ? " (DOS view)" : " (long view)"));
      const std::string& storedName = view == NameView::kDos ? c.dosName : c.longName;
      const SearchResult result = fileSystem.search(c.name, c.kind);
      EXPECT_EQ(result.found, !storedName.empty());
      EXPECT_EQ(result.storedName, storedName);
      if (result.found && !c.contents.empty()) {
        EXPECT_EQ(contents(result), c.contents);
      }
    }
  }
}

TEST_F(Win32FileSystemTest, FoldersAndDevicesNeverOpen) {
  const Win32FileSystem fileSystem = inBoard();
  EXPECT_EQ(fileSystem.open(fileSystem.search("Sub", kAll).path), nullptr);
  EXPECT_EQ(fileSystem.open("NUL"), nullptr);
  EXPECT_EQ(fileSystem.open("CON"), nullptr);
  EXPECT_EQ(fileSystem.open(""), nullptr);
}

TEST_F(Win32FileSystemTest, WithoutACurrentFolderOnlyDrivesMatch) {
  const Win32FileSystem fileSystem({{'C', at(L"c")}}, L"");
  EXPECT_FALSE(fileSystem.search("BBS\\ZIB.CTL", kFiles).found);
  EXPECT_FALSE(fileSystem.search("\\BBS\\ZIB.CTL", kFiles).found);
  EXPECT_TRUE(fileSystem.search("C:\\BBS\\ZIB.CTL", kFiles).found);
}

}  // namespace
}  // namespace zovida
