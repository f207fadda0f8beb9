// Host paths as the file system hands them back (SearchResult::path: the host's bytes on POSIX
// hosts, UTF-8 on Windows) and as std::filesystem paths, whose narrow strings on Windows are in
// the ANSI code page and lose every other character. One file per system.
#pragma once

#include <filesystem>
#include <string>

namespace zovida {

std::filesystem::path hostPathOf(const std::string& text);
std::string textOfHostPath(const std::filesystem::path& path);

}  // namespace zovida
