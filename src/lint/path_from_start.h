// The path by which the lint names a file it read, so that an editor or a CI annotation opens
// it from the folder the lint was started in (before any -C): relative to that folder when the
// file lies below it, else absolute.
#pragma once

#include <string>

namespace zovida {

// hostPath: where the file was found, as the file system opens it (absolute, links of its
// folders resolved); startFolder: the absolute, resolved folder the lint was started in. A
// hostPath that is not absolute is returned as it is.
std::string pathFromStart(const std::string& hostPath, const std::string& startFolder);

}  // namespace zovida
