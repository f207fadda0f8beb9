#include "run/start_up.h"

#include "base/run_ended.h"
#include "hostcfg/config_bytes.h"
#include "hostcfg/board_list_reader.h"

namespace zovida {

namespace {

RunEnded configCtlUnreadable(const ReadError& error) {
  return RunEnded{Ending::kConfigCtlUnreadable,
                  std::string("WARNING: CONFIG.CTL cannot be read (") + error.what() + ")."};
}

}  // namespace

std::unique_ptr<ByteStream> openHostConfig(const FileSystem& fileSystem) {
  try {
    const SearchResult found = fileSystem.search("config.ctl", LookupKind::kOrdinaryFilesOnly);
    if (!found.found) throw RunEnded{Ending::kNoConfigCtl, "WARNING: CONFIG.CTL is not found."};
    auto stream = fileSystem.open(found.path);
    if (!stream) {
      throw RunEnded{Ending::kConfigCtlUnreadable, "WARNING: CONFIG.CTL cannot be read."};
    }
    return stream;
  } catch (const ReadError& error) {  // the machine was short of descriptors or memory
    throw configCtlUnreadable(error);
  }
}

HostBoardList readHostConfig(std::unique_ptr<ByteStream> file,
                             const std::function<bool()>& escapePressed) {
  BoardListReading reading;
  try {
    ConfigByteReader reader(std::move(file));
    reading = readHostBoardList(reader, escapePressed);
  } catch (const ReadError& error) {
    throw configCtlUnreadable(error);
  }
  if (reading.escaped) throw RunEnded{Ending::kConfigCtlAborted, "Abort"};
  return std::move(reading.boards);
}

std::unique_ptr<ByteStream> openControlFile(const FileSystem& fileSystem, std::string_view name,
                                            const std::string& path) {
  if (name.find('*') != std::string_view::npos) return nullptr;
  const char last = name.back();
  if (last == ':' || last == '\\' || last == '/') return nullptr;
  return fileSystem.open(path);
}

}  // namespace zovida
