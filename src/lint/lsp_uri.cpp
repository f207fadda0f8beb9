#include "lint/lsp_uri.h"

namespace zovida {
namespace {

constexpr std::string_view kFileScheme = "file://";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<std::string> pathOfFileUri(std::string_view uri) {
  if (uri.size() < kFileScheme.size()) return std::nullopt;
  for (std::size_t i = 0; i < kFileScheme.size(); ++i) {
    const char c = uri[i];
    if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kFileScheme[i]) return std::nullopt;
  }
  uri.remove_prefix(kFileScheme.size());
  const std::size_t slash = uri.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view authority = uri.substr(0, slash);
  if (!authority.empty() && authority != "localhost") return std::nullopt;
  uri.remove_prefix(slash);
  uri = uri.substr(0, uri.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    if (uri[i] == '%' && i + 2 < uri.size() && hexValue(uri[i + 1]) >= 0 &&
        hexValue(uri[i + 2]) >= 0) {
      path += static_cast<char>(hexValue(uri[i + 1]) * 16 + hexValue(uri[i + 2]));
      i += 2;
    } else {
      path += uri[i];
    }
  }
  if (path.find('\0') != std::string::npos) return std::nullopt;
  // "/C:/BBS/zib.ctl" is the Windows path C:/BBS/zib.ctl.
  if (path.size() >= 3 && path[0] == '/' && isLetter(path[1]) && path[2] == ':') path.erase(0, 1);
  return path;
}

std::string folderOfPath(std::string_view path) {
  const std::size_t last = path.find_last_of("/\\");
  if (last == std::string_view::npos) return ".";
  if (last == 0) return "/";
  if (last == 2 && path[1] == ':') return std::string(path.substr(0, 3));
  return std::string(path.substr(0, last));
}

}  // namespace zovida
