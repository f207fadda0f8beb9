// The drives that a DOS emulator's configuration file mounts: the "mount LETTER PATH" lines of
// its [autoexec] section, so the checker finds files where the board itself finds them.
//
// The rules: the section name and the keyword in any letter case, an "@" before the keyword
// allowed; words part at blanks and TABs, double quotes keep blanks inside a word; the drive
// is one letter, with or without ":"; a PATH of "~" or "~/..." starts at the home folder, and
// a relative PATH at the configuration file's folder. Options may stand anywhere after the
// keyword: -t, -label, -freesize, -size and -usecd take a value; -ioctl (and its _dx, _dio,
// _mci forms), -noioctl, -aspi, -ro and -nocachedir take none. A line that leaves no folder to
// read maps nothing and is no problem: "mount -cd", a CD drive (-t cdrom), an overlay
// (-t overlay) and a bare "mount" that lists the drives. Disk images have a command of their own
// (imgmount), so they are no mount lines. A later line for a drive wins, and "mount -u LETTER"
// unmaps the drive as the emulator does (a letter not mounted is no problem); after the letter,
// the emulator takes "-u" for a folder that is not there, and the line maps nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

struct ConfDrives {
  std::map<char, std::string> folders;  // drive letter (upper case) -> host folder
  std::vector<std::string> problems;    // one line each, "FILE:LINE: ..." or "FILE: ..."
};

// text: the file's bytes; fileName: how problems name the file; home: the home folder (empty
// when unknown); folder: the folder that relative paths start from.
ConfDrives parseConfDrives(std::string_view text, std::string_view fileName, std::string_view home,
                           std::string_view folder);

// The drives of the file at path, home from $HOME. A file that cannot be read maps nothing and
// is one problem, whatever failed: the open, a read, or memory for its text.
ConfDrives readConfDrives(const std::string& path);

inline constexpr char kDosboxConfVariable[] = "ZOVIDA_DOSBOX_CONF";

// readConfDrives() of the file that ZOVIDA_DOSBOX_CONF names; nothing when it is unset or empty.
ConfDrives readConfDrivesFromEnvironment();

}  // namespace zovida
