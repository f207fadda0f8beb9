#include "files/file_system_posix.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "files/files_test_support.h"

namespace zovida {
namespace {

constexpr LookupKind kFiles = LookupKind::kOrdinaryFilesOnly;
constexpr LookupKind kAll = LookupKind::kDirectoriesIncluded;

// A temporary folder with the kinds of entry a search must tell apart (links, a FIFO, a socket
// besides files and folders), named by paths as the file system takes them.
class Tree {
 public:

  const std::string& root() const { return root_; }
  std::string at(const std::string& relative) const {
    return relative.empty() ? root_ : root_ + "/" + relative;
  }

  void folder(const std::string& relative) const { folder_.makeFolder(relative); }
  void file(const std::string& relative, const std::string& bytes = "") const {
    folder_.write(relative, bytes);
  }
  void link(const std::string& target, const std::string& relative) const {
    std::filesystem::create_symlink(target, at(relative));
  }
  void fifo(const std::string& relative) const {
    ASSERT_EQ(::mkfifo(at(relative).c_str(), 0644), 0);
  }
  void socket(const std::string& relative) const {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = at(relative);
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    EXPECT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
  }

 private:
  harness::TemporaryFolder folder_;
  std::string root_ = folder_.path().string();
};

// Drive C holds a board's folder; drive B is mapped to a folder inside drive C; drive D is a
// separate folder; "outside" lies in no drive.
class PosixFileSystemTest : public ::testing::Test {
 protected:
  PosixFileSystemTest() {
    tree.folder("c/BBS/Empty");
    tree.folder("c/BBS/Dots");
    tree.folder("c/BBS/Temp");
    tree.folder("c/BBS/Tool");
    tree.folder("c/BBS/sub");
    tree.folder("d");
    tree.folder("outside");
    tree.file("c/readme");
    tree.file("c/.hidden");
    tree.file("c/BBS/zib.ctl", "lower");
    tree.file("c/BBS/ZIB.CTL", "upper");
    tree.file("c/BBS/Zib.Ctl", "mixed");
    tree.file("c/BBS/config.ctl");
    tree.file("c/BBS/NEWS.TXT");
    tree.file("c/BBS/tool");
    tree.file(
        "c/BBS/\x84"
        "bc.txt");
    tree.file("c/BBS/readonly.txt");
    std::filesystem::permissions(tree.at("c/BBS/readonly.txt"), std::filesystem::perms::owner_read);
    tree.file("c/BBS/Dots/.only");
    tree.file("c/BBS/sub/deep.txt");
    tree.fifo("c/BBS/fifo");
    tree.socket("c/BBS/sock");
    tree.link("nowhere", "c/BBS/dangling");
    tree.link("loop2", "c/BBS/loop1");
    tree.link("loop1", "c/BBS/loop2");
    tree.link("zib.ctl", "c/BBS/linkfile");
    tree.link("sub", "c/BBS/linkdir");
    tree.file("d/x.txt");
    tree.file("outside/here.txt");
    tree.file("c/BBS/page.html");
    tree.folder("c/BBS/long name folder");
    tree.file("c/BBS/long name folder/welcome_message.txt");
  }

  // The long view by default: the tree's root has a long name of its own.
  PosixFileSystem fileSystemIn(const std::string& currentFolder,
                               NameView view = NameView::kLong) const {
    return PosixFileSystem({{'C', tree.at("c")}, {'d', tree.at("d")}, {'B', tree.at("c/BBS/sub")}},
                           tree.at(currentFolder), view);
  }

  struct SearchCase;
  void expectSearch(const SearchCase& c, NameView view) const;

  Tree tree;
};

struct PosixFileSystemTest::SearchCase {
  std::string currentFolder;  // below the tree's root
  std::string name;           // "{root}" stands for the tree's root
  LookupKind kind;
  std::string storedName;  // empty when nothing may match
  std::string path;        // below the tree's root
};

void PosixFileSystemTest::expectSearch(const SearchCase& c, NameView view) const {
  std::string name = c.name;
  if (const auto at = name.find("{root}"); at != std::string::npos) {
    name.replace(at, 6, tree.root());
  }
  SCOPED_TRACE("in " + c.currentFolder + ": " + name +
               (c.kind == kFiles ? " (files)" : " (directories included)"));
  const SearchResult result = fileSystemIn(c.currentFolder, view).search(name, c.kind);
  EXPECT_EQ(result.found, !c.storedName.empty());
  EXPECT_EQ(result.storedName, c.storedName);
  EXPECT_EQ(result.path, c.storedName.empty() ? "" : tree.at(c.path));
}

// The long view: the host's names whole, as today's DOS hosts with long names see them.
TEST_F(PosixFileSystemTest, SearchesLikeDos) {
  const std::string board = "c/BBS";
  const SearchCase cases[] = {
      // Drives, mapped and unmapped, with either separator and either letter case.
      {board, "c:\\bbs\\zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {board, "C:/BBS/ZIB.CTL", kFiles, "ZIB.CTL", "c/BBS/ZIB.CTL"},
      {board, "c:\\bbs/Zib.Ctl", kFiles, "Zib.Ctl", "c/BBS/Zib.Ctl"},
      {board, "d:x.txt", kFiles, "x.txt", "d/x.txt"},
      {board, "x:\\zib.ctl", kFiles, "", ""},
      {board, "x:", kAll, "", ""},
      // A drive without a separator after it starts at that drive's current folder: the
      // current folder when the drive's folder holds it, else the drive's root.
      {board, "C:zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {board, "c:SUB\\deep.txt", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {board, "C:..\\readme", kFiles, "readme", "c/readme"},
      {board, "C:bbs\\zib.ctl", kFiles, "", ""},
      {"outside", "C:bbs\\zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {"c/BBS/sub", "C:deep.txt", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {"c/BBS/sub", "b:deep.txt", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {"c/BBS/sub", "b:..\\zib.ctl", kFiles, "", ""},
      {"c/BBS/sub", "C:..\\zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {"c/BBS/sub", "C:\\readme", kFiles, "readme", "c/readme"},
      {board, "d:x.txt", kFiles, "x.txt", "d/x.txt"},
      // Relative to the current folder.
      {board, "zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {board, "sub\\deep.txt", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {"outside", "here.txt", kFiles, "here.txt", "outside/here.txt"},
      // Relative to the current drive's root: the longest mapped drive holding the current
      // folder, else the host's root.
      {board, "\\bbs\\zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {"c/BBS/sub", "\\deep.txt", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {"c/BBS/sub", "\\readme", kFiles, "", ""},
      {"outside", "{root}\\d\\x.txt", kFiles, "x.txt", "d/x.txt"},
      {"outside", "{root}/outside/here.txt", kFiles, "here.txt", "outside/here.txt"},
      {board, "{root}\\d\\x.txt", kFiles, "", ""},
      // Letter case: the exact name is preferred, else the first match in byte order; only
      // entries of the lookup kind count.
      {board, "zIb.CtL", kFiles, "ZIB.CTL", "c/BBS/ZIB.CTL"},
      {board, "Zib.Ctl", kFiles, "Zib.Ctl", "c/BBS/Zib.Ctl"},
      {board, "TOOL", kFiles, "tool", "c/BBS/tool"},
      {board, "TOOL", kAll, "Tool", "c/BBS/Tool"},
      {board, "tool", kAll, "tool", "c/BBS/tool"},
      {board, "C:\\BBS\\SUB\\DEEP.TXT", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {board,
       "\x8E"
       "BC.TXT",
       kFiles,
       "\x84"
       "bc.txt",
       "c/BBS/\x84"
       "bc.txt"},
      {board, "CONFIG.CTL", kFiles, "config.ctl", "c/BBS/config.ctl"},
      {board, "readonly.txt", kFiles, "readonly.txt", "c/BBS/readonly.txt"},
      // Wildcards count in the last part only; "*.*" matches names without a dot too.
      {board, "*.ctl", kFiles, "ZIB.CTL", "c/BBS/ZIB.CTL"},
      {board, "?ib.ctl", kFiles, "ZIB.CTL", "c/BBS/ZIB.CTL"},
      {board, "*.txt", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "t*", kAll, "Temp", "c/BBS/Temp"},
      {board, "t*", kFiles, "tool", "c/BBS/tool"},
      {board, "s*\\deep.txt", kFiles, "", ""},
      {board, "?ub\\deep.txt", kFiles, "", ""},
      {board, "c:\\*.*", kFiles, "readme", "c/readme"},
      {board, "c:\\*.*", kAll, "BBS", "c/BBS"},
      {board, "Empty\\*.*", kAll, "", ""},
      // Hidden names never match, not even by their exact name.
      {board, "c:\\.hidden", kFiles, "", ""},
      {board, "c:\\*hidden", kFiles, "", ""},
      {board, "Dots\\.only", kFiles, "", ""},
      {board, "Dots\\*", kAll, "", ""},
      // Only regular files and folders match, after following links.
      {board, "fifo", kAll, "", ""},
      {board, "f*", kAll, "", ""},
      {board, "sock", kAll, "", ""},
      {board, "dangling", kAll, "", ""},
      {board, "loop1", kAll, "", ""},
      {board, "loop1\\x", kAll, "", ""},
      {board, "linkfile", kFiles, "linkfile", "c/BBS/linkfile"},
      {board, "linkdir", kFiles, "", ""},
      {board, "linkdir", kAll, "linkdir", "c/BBS/linkdir"},
      {board, "linkdir\\deep.txt", kFiles, "deep.txt", "c/BBS/linkdir/deep.txt"},
      // A trailing separator or a bare drive asks for any entry of the kind inside.
      {board, "Empty\\", kAll, "", ""},
      {board, "Dots/", kAll, "", ""},
      {board, "sub\\", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      {board, "c:\\bbs\\", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "c:\\bbs\\", kAll, "Dots", "c/BBS/Dots"},
      {"outside", "c:", kFiles, "readme", "c/readme"},
      {"outside", "C:", kAll, "BBS", "c/BBS"},
      {board, "C:", kAll, "Dots", "c/BBS/Dots"},
      {board, "c:\\", kFiles, "readme", "c/readme"},
      {board, "b:", kFiles, "deep.txt", "c/BBS/sub/deep.txt"},
      // "." and ".." resolve by name and never climb above a drive's root.
      {board, "..\\readme", kFiles, "readme", "c/readme"},
      {board, "sub\\..\\.\\zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {board, "..\\..\\..\\..\\readme", kFiles, "readme", "c/readme"},
      {board, "c:\\..\\..\\bbs\\zib.ctl", kFiles, "zib.ctl", "c/BBS/zib.ctl"},
      {board, "c:\\..\\d\\x.txt", kFiles, "", ""},
      {board, "\\..\\readme", kFiles, "readme", "c/readme"},
      {"c/BBS/sub", "..\\zib.ctl", kFiles, "", ""},
      {board, "sub\\.", kAll, ".", "c/BBS/sub"},
      {board, "sub\\.", kFiles, "", ""},
      {board, "c:\\..", kAll, "..", "c"},
      {board, "sub\\..\\", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      // Failures are no match.
      {board, "", kAll, "", ""},
      {board, "nosuch\\zib.ctl", kFiles, "", ""},
      {board, "zib.ctl\\x", kFiles, "", ""},
      {board, "Temp", kFiles, "", ""},
      {board, std::string(300, 'a'), kAll, "", ""},
      {board, std::string("zib\0ctl", 7), kAll, "", ""},
  };
  for (const SearchCase& c : cases) expectSearch(c, NameView::kLong);
}

// The DOS view: DOS names only, names given cut to 8.3, wildcards by field.
TEST_F(PosixFileSystemTest, SearchesTheDosView) {
  const std::string board = "c/BBS";
  const std::string folder = "c/BBS/long name folder";
  const SearchCase cases[] = {
      {board, "NEWS.TXT", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "news.txt  ", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "NEWS.TXTX", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "NEWS.", kFiles, "", ""},
      {board, "NEWS.TXT.", kFiles, "", ""},
      {board, "NE WS.TXT", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "C:\\B BS\\NEWS .TXT", kFiles, "NEWS.TXT", "c/BBS/NEWS.TXT"},
      {board, "page.html", kFiles, "", ""},
      {board, "PAGE~1.HTM", kFiles, "PAGE~1.HTM", "c/BBS/page.html"},
      {board, "p*.htm", kFiles, "PAGE~1.HTM", "c/BBS/page.html"},
      {board, "p*", kFiles, "", ""},
      {board, "..\\README", kFiles, "README", "c/readme"},
      {board, "C:\\HIDDEN~1", kFiles, "HIDDEN~1", "c/.hidden"},
      {board, "C:\\.hidden", kFiles, "", ""},
      {board, "Dots\\*", kAll, "ONLY~1", "c/BBS/Dots/.only"},
      {board, "LONGNA~1\\WELCOM~1.TXT", kFiles, "WELCOM~1.TXT", folder + "/welcome_message.txt"},
      {board, "c:\\bbs\\longna~1.\\w*e.txt", kFiles, "WELCOM~1.TXT",
       folder + "/welcome_message.txt"},
      {board, "LONGNA~1\\welcome_message.txt", kFiles, "", ""},
      {board, "long name folder\\WELCOM~1.TXT", kFiles, "", ""},
      {board, "LONGNA*\\WELCOM~1.TXT", kFiles, "", ""},
      {board, "LONGNA~1\\", kFiles, "WELCOM~1.TXT", folder + "/welcome_message.txt"},
      {board, "\x8E" "BC.TXT", kFiles, "", ""},
      {board, "?BC.TXT", kFiles, "\x84" "BC.TXT", "c/BBS/\x84" "bc.txt"},
      {board, "c:\\bbs\\", kAll, "CONFIG.CTL", "c/BBS/config.ctl"},
      {board, "fifo", kAll, "", ""},
      {board, "linkdir\\deep.txt", kFiles, "DEEP.TXT", "c/BBS/linkdir/deep.txt"},
      {board, "sub\\..\\.\\CONFIG.CTL", kFiles, "CONFIG.CTL", "c/BBS/config.ctl"},
  };
  for (const SearchCase& c : cases) expectSearch(c, NameView::kDos);
}

TEST_F(PosixFileSystemTest, ReadsTheFileTheSearchResolved) {
  const PosixFileSystem fileSystem = fileSystemIn("c/BBS", NameView::kLong);
  const SearchResult result = fileSystem.search("C:\\Bbs\\ZIB.CTL", kFiles);
  ASSERT_TRUE(result.found);
  const auto stream = fileSystem.open(result.path);
  ASSERT_NE(stream, nullptr);
  char buffer[16];
  EXPECT_EQ(std::string(buffer, stream->read(buffer, sizeof buffer)), "upper");
}

// A folder is listed once and its listing kept, until the answers are forgotten: a file made
// after the first search is found only then, in both views.
TEST_F(PosixFileSystemTest, AFolderIsListedAgainOnceAnswersAreForgotten) {
  for (const NameView view : {NameView::kLong, NameView::kDos}) {
    SCOPED_TRACE(view == NameView::kLong ? "long view" : "DOS view");
    const std::string made = view == NameView::kLong ? "c/BBS/LATE.TXT" : "c/BBS/LATE2.TXT";
    const std::string name = view == NameView::kLong ? "late.txt" : "late2.txt";
    const PosixFileSystem fileSystem = fileSystemIn("c/BBS", view);
    EXPECT_FALSE(fileSystem.search(name, kFiles).found);
    tree.file(made);
    EXPECT_FALSE(fileSystem.search(name, kFiles).found) << "the listing was not kept";
    fileSystem.forgetAnswers();
    EXPECT_TRUE(fileSystem.search(name, kFiles).found);
  }
}

TEST_F(PosixFileSystemTest, DriveFoldersMayBeLinks) {
  tree.link("c", "clink");
  const PosixFileSystem fileSystem({{'C', tree.at("clink")}}, tree.at("c/BBS"));
  const SearchResult result = fileSystem.search("\\bbs\\zib.ctl", kFiles);
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.path, tree.at("c/BBS/zib.ctl"));
}

TEST_F(PosixFileSystemTest, UnknownCurrentFolderLeavesOnlyDrives) {
  const PosixFileSystem fileSystem({{'C', tree.at("c")}}, "");
  EXPECT_FALSE(fileSystem.search("readme", kFiles).found);
  EXPECT_FALSE(fileSystem.search("\\readme", kFiles).found);
  EXPECT_TRUE(fileSystem.search("c:readme", kFiles).found);
}

TEST_F(PosixFileSystemTest, FromEnvironmentReadsDriveVariables) {
  ASSERT_EQ(::setenv("ZOVIDA_DRIVE_Q", tree.at("d").c_str(), 1), 0);
  const PosixFileSystem fileSystem = PosixFileSystem::fromEnvironment();
  ::unsetenv("ZOVIDA_DRIVE_Q");
  const SearchResult result = fileSystem.search("q:\\X.TXT", kFiles);
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.path, tree.at("d/x.txt"));
}

// Searches as an unprivileged user, since permissions do not hold back root. Returns the
// child's exit code: bit 0 when the open folder's file was found, bit 1 when the locked one's
// was; kCannotDropPrivileges when the child could not become another user, kCannotReachTree
// when as that user it cannot enter the tree (a temporary folder only its owner may enter).
constexpr int kCannotDropPrivileges = 100;
constexpr int kCannotReachTree = 101;

int searchUnprivileged(const std::string& root) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      ::_exit(kCannotDropPrivileges);
    }
    if (::access(root.c_str(), X_OK) != 0) ::_exit(kCannotReachTree);
    const PosixFileSystem fileSystem({{'C', root}}, root);
    const bool open = fileSystem.search("c:\\open\\a.txt", kFiles).found;
    const bool locked = fileSystem.search("c:\\locked\\a.txt", kFiles).found ||
                        fileSystem.search("c:\\locked\\", kAll).found;
    ::_exit((open ? 1 : 0) | (locked ? 2 : 0));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(PosixFileSystemPermissionTest, DeniedFolderMatchesNothing) {
  Tree tree;
  tree.folder("open");
  tree.folder("locked");
  tree.file("open/a.txt");
  tree.file("locked/a.txt");
  std::filesystem::permissions(tree.root(), std::filesystem::perms::all);  // let the child in
  ::chmod(tree.at("open").c_str(), 0755);
  ::chmod(tree.at("locked").c_str(), 0);
  const int outcome = searchUnprivileged(tree.root());
  ::chmod(tree.at("locked").c_str(), 0755);
  if (outcome == kCannotDropPrivileges) GTEST_SKIP() << "cannot drop root privileges here";
  if (outcome == kCannotReachTree) {
    GTEST_SKIP() << "the user nobody cannot enter " << tree.root()
                 << " (TMPDIR is a folder only its owner may enter)";
  }
  EXPECT_EQ(outcome, 1) << "bit 0: open folder searched, bit 1: locked folder searched";
}

TEST(PosixFileOpenTest, ReadsAFileInChunksToItsEnd) {
  Tree tree;
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i % 251);
  tree.file("big.bin", bytes);
  const auto stream = PosixFileSystem({}, tree.root()).open(tree.at("big.bin"));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->length(), bytes.size());
  std::string read;
  char chunk[4096];
  std::size_t count;
  while ((count = stream->read(chunk, sizeof chunk)) > 0) {
    read.append(chunk, count);
    if (count < sizeof chunk) break;
  }
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(stream->read(chunk, sizeof chunk), 0u);
}

TEST(PosixFileOpenTest, RefusesWhatIsNoRegularFile) {
  Tree tree;
  tree.folder("folder");
  tree.file("abc", "abc");
  tree.fifo("fifo");  // no writer: a blocking open would hang here
  const PosixFileSystem fileSystem({}, tree.root());
  EXPECT_EQ(fileSystem.open(tree.at("fifo")), nullptr);
  EXPECT_EQ(fileSystem.open(tree.at("folder")), nullptr);
  EXPECT_EQ(fileSystem.open(tree.at("missing")), nullptr);
  EXPECT_EQ(fileSystem.open(tree.at(std::string("abc\0def", 7))), nullptr);
  EXPECT_EQ(fileSystem.open("/dev/null"), nullptr);
  EXPECT_NE(fileSystem.open(tree.at("abc")), nullptr);
}

}  // namespace
}  // namespace zovida
