// The file system of the host the program runs on, one file per system: the POSIX one with the
// drives of ZOVIDA_DRIVE_A to ZOVIDA_DRIVE_Z, or the Win32 one with its real drives (mapped the
// same way where those variables are set), both from the process's current folder, in the DOS
// view of folders unless ZOVIDA_LONG_NAMES asks for the host's long names.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "dos/folder_index.h"
#include "files/file_system.h"

namespace zovida {

// The variables that set it up: the prefix of the drives' (a letter follows), the names' view.
inline constexpr char kDriveVariablePrefix[] = "ZOVIDA_DRIVE_";
inline constexpr char kLongNamesVariable[] = "ZOVIDA_LONG_NAMES";

// underneath: drive folders (keyed by upper-case letters) for the drives no variable sets.
std::unique_ptr<FileSystem> hostFileSystem(const std::map<char, std::string>& underneath = {},
                                           NameView view = NameView::kDos);

// The long view when ZOVIDA_LONG_NAMES is set to anything but "" or "0", else the DOS view.
NameView nameViewFromEnvironment();

}  // namespace zovida
