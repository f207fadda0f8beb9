// Document URIs of the Language Server Protocol and the host paths they name: only "file" URIs
// name files ("file:///home/sysop/zib.ctl", "file:///C:/BBS/zib.ctl" or "file:///c%3A/BBS/zib.ctl"
// on Windows); percent-escapes are decoded, and a URI with an authority other than "localhost"
// names no local file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zovida {

// The host path (UTF-8) that uri names; nothing when it names no local file.
std::optional<std::string> pathOfFileUri(std::string_view uri);

// The folder of path: everything before its last separator ("/" or "\"); "/" for a file in the
// root, "C:/" for one at the root of a Windows drive.
std::string folderOfPath(std::string_view path);

}  // namespace zovida
