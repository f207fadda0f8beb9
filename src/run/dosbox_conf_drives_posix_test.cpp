#include "run/dosbox_conf_drives.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/files_test_support.h"
#include "files/file_system_posix.h"

namespace zovida {
namespace {

using Folders = std::map<char, std::string>;

constexpr std::string_view kHome = "/home/sysop";
constexpr std::string_view kConfFolder = "/etc/emu";

ConfDrives parsed(std::string_view autoexec) {
  return parseConfDrives("[autoexec]\n" + std::string(autoexec), "emu.conf", kHome, kConfFolder);
}

TEST(DosboxConfDrives, MountLinesMapDrives) {
  const struct {
    std::string_view autoexec;
    Folders folders;
  } cases[] = {
      {"mount c ~/dos", {{'C', "/home/sysop/dos"}}},
      {"mount c ~", {{'C', "/home/sysop"}}},
      {"mount d \"/srv/bbs files\" -t dir", {{'D', "/srv/bbs files"}}},
      {"mount d /srv/\"bbs files\"/x", {{'D', "/srv/bbs files/x"}}},
      {"mount e \"~/my bbs\"", {{'E', "/home/sysop/my bbs"}}},
      {"MOUNT C /a\nMount D /b\nmOuNt e /c", {{'C', "/a"}, {'D', "/b"}, {'E', "/c"}}},
      {"mount c: /a\nmount D /b", {{'C', "/a"}, {'D', "/b"}}},
      {"@mount c /a\n  @ mount d /b\n\tmount\te\t/c", {{'C', "/a"}, {'D', "/b"}, {'E', "/c"}}},
      {"mount c /a -freesize 1024 -label BBS", {{'C', "/a"}}},
      {"mount -t dir -label BBS c /a -size 512,127,16513,1700 -ro", {{'C', "/a"}}},
      {"mount a /floppy -t FLOPPY", {{'A', "/floppy"}}},
      {"mount c /a\r\nmount d /b\r\n", {{'C', "/a"}, {'D', "/b"}}},
      {"mount c dos\nmount d ./x/../y", {{'C', "/etc/emu/dos"}, {'D', "/etc/emu/./x/../y"}}},
      {"mount c C:\\DOS\nmount d d:/bbs\nmount e \\\\server\\bbs\nmount f c:x",
       {{'C', "C:\\DOS"}, {'D', "d:/bbs"}, {'E', "\\\\server\\bbs"}, {'F', "/etc/emu/c:x"}}},
      // Later lines win; unmounting unmaps; CD drives, overlays and disk images map nothing.
      {"mount c /a\nmount c /b", {{'C', "/b"}}},
      {"mount c /a\nmount d /b\nmount -u c", {{'D', "/b"}}},
      {"mount c /a\nmount -U C:\nmount -u c\nmount -u e\nmount -u", {}},
      {"mount c /a\nmount -t dir -u c\nmount c /b", {{'C', "/b"}}},
      {"mount c /a\nmount c -u", {{'C', "/a"}}},  // -u after the letter is no unmounting
      {"mount d /cd -t cdrom\nmount d /cd -t cdrom -usecd 0 -ioctl", {}},
      {"mount c /a\nmount c /over -t overlay", {{'C', "/a"}}},
      {"mount d game.iso -t iso\nimgmount d game.iso -t iso\nimgmount c hdd.img", {}},
      {"mount -cd\nmount\n", {}},
      // Other commands and comments are no mount lines.
      {"c:\ncd \\bbs\nrem mount c /x\n# mount d /y\necho mount e /z\nmountc /w", {}},
      {"\"mount\" c /a", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const ConfDrives drives = parsed(c.autoexec);
    EXPECT_EQ(drives.folders, c.folders) << c.autoexec;
    EXPECT_EQ(drives.problems, std::vector<std::string>{}) << c.autoexec;
  }
}

TEST(DosboxConfDrives, OnlyTheAutoexecSectionCounts) {
  const ConfDrives drives = parseConfDrives(
      "mount a /before\n[sdl]\nfullscreen=false\nmount b /sdl\n[ AutoExec ]\nmount c /a\n"
      "[dos]\nmount d /dos\n[AUTOEXEC]\nmount e /e\n",
      "emu.conf", kHome, kConfFolder);
  EXPECT_EQ(drives.folders, (Folders{{'C', "/a"}, {'E', "/e"}}));
  EXPECT_TRUE(drives.problems.empty());
}

TEST(DosboxConfDrives, LinesNotUnderstoodAreSaidAndMapNothing) {
  const struct {
    std::string_view line;
    std::string_view why;
  } cases[] = {
      {"mount c /a -x", "unknown option -x"},
      {"mount c /a -label", "option -label needs a value"},
      {"mount c /a -t", "option -t needs a value"},
      {"mount c /a -t network", "unknown drive type NETWORK"},
      {"mount cc /a", "\"cc\" is not a drive letter"},
      {"mount 1 /a", "\"1\" is not a drive letter"},
      {"mount /a c", "\"/a\" is not a drive letter"},
      {"mount c", "no folder for drive c"},
      {"mount c /a /b", "more than a drive and a folder"},
      {"mount c \"/a b", "a double quote is not closed"},
      {"mount c \"\"", "the folder is empty"},
      {"mount c ~bob/dos", "only \"~\" and \"~/\" are expanded, not \"~bob/dos\""},
      // The system would take "c" for the folder.
      {std::string_view("mount c c\0/evil", 15), "the folder holds a NUL byte"},
      {std::string_view("mount c \"/a\0b\"", 14), "the folder holds a NUL byte"},
  };
  for (const auto& c : cases) {
    const ConfDrives drives = parsed("mount z /z\n" + std::string(c.line) + "\n");
    EXPECT_EQ(drives.folders, (Folders{{'Z', "/z"}})) << c.line;
    EXPECT_EQ(drives.problems, std::vector<std::string>{"emu.conf:3: mount line not understood (" +
                                                        std::string(c.why) + "); it maps no drive"})
        << c.line;
  }
  // An open quote on any other line is no concern of ours.
  EXPECT_TRUE(parsed("echo \"hello\nmount c /a").problems.empty());
}

TEST(DosboxConfDrives, TildeNeedsAHome) {
  const ConfDrives drives =
      parseConfDrives("[autoexec]\nmount c ~/dos\nmount d /d\n", "emu.conf", "", kConfFolder);
  EXPECT_EQ(drives.folders, (Folders{{'D', "/d"}}));
  EXPECT_EQ(drives.problems,
            std::vector<std::string>{"emu.conf:2: mount line not understood (\"~\" needs HOME, "
                                     "which is not set); it maps no drive"});
}

class DosboxConfFile : public ::testing::Test {
 protected:
  harness::TemporaryFolder folder_;
  std::string at(const std::string& name) const { return folder_.at(name).string(); }
};

TEST_F(DosboxConfFile, ReadsTheFileAndStartsRelativePathsAtItsFolder) {
  std::filesystem::create_directory(folder_.at("emu"));
  folder_.write("emu/emu.conf", "[autoexec]\nmount c dos\nmount d \"/srv/bbs files\"\n");
  const ConfDrives drives = readConfDrives(at("emu/emu.conf"));
  EXPECT_EQ(drives.folders, (Folders{{'C', at("emu") + "/dos"}, {'D', "/srv/bbs files"}}));
  EXPECT_TRUE(drives.problems.empty());
}

TEST_F(DosboxConfFile, AFileThatCannotBeReadIsOneProblem) {
  std::filesystem::create_directory(folder_.at("folder.conf"));
  EXPECT_EQ(readConfDrives(at("missing.conf")).problems,
            std::vector<std::string>{at("missing.conf") +
                                     ": cannot be read (No such file or directory); no drive "
                                     "is taken from it"});
  EXPECT_EQ(readConfDrives(at("folder.conf")).problems,
            std::vector<std::string>{at("folder.conf") +
                                     ": cannot be read (not a regular file); no drive is taken "
                                     "from it"});
  EXPECT_TRUE(readConfDrives(at("folder.conf")).folders.empty());
  // Drives from a file just within the limit; none from one beyond it.
  const std::string mount = "[autoexec]\nmount c /c\n";
  folder_.write("large.conf", mount + std::string((8 << 20) - mount.size(), '#'));
  EXPECT_EQ(readConfDrives(at("large.conf")).folders, (Folders{{'C', "/c"}}));
  // A read that fails after the open (memory that is not mapped) is no abort.
  if (std::filesystem::exists("/proc/self/mem")) {
    const ConfDrives drives = readConfDrives("/proc/self/mem");
    ASSERT_EQ(drives.problems.size(), 1u);
    EXPECT_TRUE(drives.problems.front().starts_with("/proc/self/mem: cannot be read ("))
        << drives.problems.front();
    EXPECT_TRUE(drives.problems.front().ends_with("); no drive is taken from it"));
    EXPECT_TRUE(drives.folders.empty());
  }
  folder_.write("huge.conf", mount + std::string(8 << 20, '#'));
  EXPECT_EQ(readConfDrives(at("huge.conf")).problems,
            std::vector<std::string>{at("huge.conf") +
                                     ": cannot be read (larger than 8 MiB); no drive is taken "
                                     "from it"});
}

TEST_F(DosboxConfFile, DriveVariablesWinOverTheFile) {
  for (const char* name : {"c", "d", "e", "x"}) std::filesystem::create_directory(folder_.at(name));
  folder_.write("c/C.TXT", "");
  folder_.write("d/D.TXT", "");
  folder_.write("e/E.TXT", "");
  folder_.write("x/X.TXT", "");
  folder_.write("emu.conf", "[autoexec]\nmount c c\nmount d d\nmount e e\n");
  ::setenv("ZOVIDA_DOSBOX_CONF", at("emu.conf").c_str(), 1);
  ::setenv("ZOVIDA_DRIVE_D", at("x").c_str(), 1);
  ::setenv("ZOVIDA_DRIVE_E", "", 1);  // set, though empty: drive E is not mapped
  const ConfDrives drives = readConfDrivesFromEnvironment();
  const PosixFileSystem fileSystem = PosixFileSystem::fromEnvironment(drives.folders);
  ::unsetenv("ZOVIDA_DOSBOX_CONF");
  ::unsetenv("ZOVIDA_DRIVE_D");
  ::unsetenv("ZOVIDA_DRIVE_E");
  constexpr LookupKind kFiles = LookupKind::kOrdinaryFilesOnly;
  EXPECT_TRUE(fileSystem.search("C:\\C.TXT", kFiles).found);
  EXPECT_TRUE(fileSystem.search("D:\\X.TXT", kFiles).found);
  EXPECT_FALSE(fileSystem.search("D:\\D.TXT", kFiles).found);
  EXPECT_FALSE(fileSystem.search("E:\\E.TXT", kFiles).found);
}

TEST(DosboxConfEnvironment, UnsetOrEmptyReadsNothing) {
  ::unsetenv("ZOVIDA_DOSBOX_CONF");
  EXPECT_TRUE(readConfDrivesFromEnvironment().problems.empty());
  ::setenv("ZOVIDA_DOSBOX_CONF", "", 1);
  const ConfDrives drives = readConfDrivesFromEnvironment();
  ::unsetenv("ZOVIDA_DOSBOX_CONF");
  EXPECT_TRUE(drives.problems.empty());
  EXPECT_TRUE(drives.folders.empty());
}

}  // namespace
}  // namespace zovida
