#include "run/start_up.h"

#include "hostcfg/board_list_reader.h"

namespace zovida {

HostConfigOpening openHostConfig(const FileSystem& fileSystem) {
  try {
    const SearchResult found = fileSystem.search("config.ctl", LookupKind::kOrdinaryFilesOnly);
    if (!found.found) return {nullptr, Ending::kNoConfigCtl, {}};
    auto stream = fileSystem.open(found.path);
    if (!stream) return {nullptr, Ending::kConfigCtlUnreadable, {}};
    return {std::move(stream), Ending::kDone, {}};
  } catch (const ReadError& error) {  // the machine was short of descriptors or memory
    return {nullptr, Ending::kConfigCtlUnreadable, error.what()};
  }
}

HostConfigReading readHostConfig(std::unique_ptr<ByteStream> file,
                                 const std::function<bool()>& escapePressed) {
  BoardListReading reading;
  try {
    reading = readHostBoardList(*file, escapePressed);
  } catch (const ReadError& error) {
    return {{}, Ending::kConfigCtlUnreadable, error.what()};
  }
  if (reading.escaped) return {{}, Ending::kConfigCtlAborted, {}};
  return {std::move(reading.boards), Ending::kDone, {}};
}

std::string hostConfigProblem(Ending ending, std::string_view cause) {
  if (ending == Ending::kNoConfigCtl) return "WARNING: CONFIG.CTL is not found.";
  if (cause.empty()) return "WARNING: CONFIG.CTL cannot be read.";
  return "WARNING: CONFIG.CTL cannot be read (" + std::string(cause) + ").";
}

std::unique_ptr<ByteStream> openControlFile(const FileSystem& fileSystem, std::string_view name,
                                            const std::string& path) {
  if (name.find('*') != std::string_view::npos) return nullptr;
  const char last = name.back();
  if (last == ':' || last == '\\' || last == '/') return nullptr;
  return fileSystem.open(path);
}

}  // namespace zovida
