#include "run/dosbox_conf_drives.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>

#include "base/environment.h"
#include "base/text.h"
#include "files/file_stream.h"

namespace zovida {
namespace {

constexpr std::string_view kSection = "AUTOEXEC";
constexpr std::string_view kKeyword = "MOUNT";
// Options followed by a value, and options that stand alone, as the emulator's MOUNT takes them.
constexpr std::string_view kValueOptions[] = {"-T", "-LABEL", "-FREESIZE", "-SIZE", "-USECD"};
constexpr std::string_view kFlagOptions[] = {"-U",         "-CD",        "-IOCTL",   "-IOCTL_DX",
                                             "-IOCTL_DIO", "-IOCTL_MCI", "-NOIOCTL", "-ASPI",
                                             "-RO",        "-NOCACHEDIR"};
// Drive types that give a folder to read, and those that map nothing.
constexpr std::string_view kFolderTypes[] = {"DIR", "FLOPPY"};
constexpr std::string_view kNoFolderTypes[] = {"CDROM", "OVERLAY", "ISO"};
constexpr std::size_t kReadChunk = 1 << 16;
// Far more than any emulator configuration holds, so that a wrong file is never read whole.
constexpr std::size_t kLargestConf = 8 << 20;

template <std::size_t N>
bool isOneOf(std::string_view text, const std::string_view (&names)[N]) {
  for (std::string_view name : names) {
    if (text == name) return true;
  }
  return false;
}

std::string_view trimSpace(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Word {
  std::string text;
  bool quoted = false;  // a double quote stood in it, so it is never an option
};

// The words of line: parted at blanks and TABs, double quotes keeping blanks inside a word and
// taken away. nullopt when a double quote is left open.
std::optional<std::vector<Word>> wordsOf(std::string_view line) {
  std::vector<Word> words;
  std::optional<Word> word;
  bool inQuotes = false;
  for (const char c : line) {
    if (!inQuotes && (c == ' ' || c == '\t')) {
      if (word) words.push_back(std::move(*word));
      word.reset();
      continue;
    }
    if (!word) word.emplace();
    if (c == '"') {
      inQuotes = !inQuotes;
      word->quoted = true;
    } else {
      word->text += c;
    }
  }
  if (inQuotes) return std::nullopt;
  if (word) words.push_back(std::move(*word));
  return words;
}

// The outcome of one [autoexec] line: a drive and its folder, a drive unmapped, nothing, or why
// it was not understood.
struct Mount {
  char drive = 0;  // 0: the line maps nothing
  std::string folder;
  std::string problem;
  bool unmaps = false;  // "mount -u": drive loses the folder an earlier line gave it
};

Mount problem(std::string why) { return Mount{0, {}, std::move(why)}; }

std::optional<char> driveLetter(std::string_view operand) {
  if (operand.size() == 2 && operand[1] == ':') operand.remove_suffix(1);
  if (operand.size() != 1) return std::nullopt;
  const unsigned char letter = upperCaseByte(static_cast<unsigned char>(operand[0]));
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return static_cast<char>(letter);
}

// Returns true iff path starts at a root: "/", or, as a .conf written on Windows has it, "\",
// or a drive letter, ":" and a separator.
bool isAbsolute(std::string_view path) {
  if (path.starts_with('/') || path.starts_with('\\')) return true;
  return path.size() >= 3 && driveLetter(path.substr(0, 2)) && (path[2] == '\\' || path[2] == '/');
}

// The host folder that path names: "~" from home, a relative path from folder.
Mount folderOf(char drive, const std::string& path, std::string_view home,
               std::string_view folder) {
  if (path.empty()) return problem("the folder is empty");
  // The system would cut the path at a NUL and map some other folder.
  if (path.find('\0') != std::string::npos) return problem("the folder holds a NUL byte");
  if (path == "~" || path.starts_with("~/")) {
    if (home.empty()) return problem("\"~\" needs HOME, which is not set");
    return Mount{drive, std::string(home).append(path, 1), {}};
  }
  if (path.front() == '~')
    return problem("only \"~\" and \"~/\" are expanded, not \"" + path + "\"");
  if (isAbsolute(path) || folder.empty()) return Mount{drive, path, {}};
  std::string joined(folder);
  if (joined.back() != '/') joined += '/';
  return Mount{drive, joined.append(path), {}};
}

// An [autoexec] line: the drive a mount line maps, nothing for any other line.
Mount mountOf(std::string_view line, std::string_view home, std::string_view folder) {
  line = trimSpace(line);
  if (line.starts_with('@')) line = trimSpace(line.substr(1));
  const auto words = wordsOf(line);
  if (!words) {
    // An open quote only matters on a mount line.
    const std::string_view first = line.substr(0, line.find_first_of(" \t\""));
    return upperCase(first) == kKeyword ? problem("a double quote is not closed") : Mount{};
  }
  if (words->empty() || words->front().quoted || upperCase(words->front().text) != kKeyword) {
    return {};
  }

  std::vector<std::string> operands;
  std::string type = "DIR";
  bool mapsNothing = false;
  bool unmaps = false;
  for (std::size_t i = 1; i < words->size(); ++i) {
    const Word& word = (*words)[i];
    if (word.quoted || word.text.size() < 2 || word.text.front() != '-') {
      operands.push_back(word.text);
      continue;
    }
    const std::string option = upperCase(word.text);
    if (isOneOf(option, kValueOptions)) {
      if (++i == words->size()) return problem("option " + word.text + " needs a value");
      if (option == "-T") type = upperCase((*words)[i].text);
    } else if (isOneOf(option, kFlagOptions)) {
      // The emulator unmounts only when -u comes before the letter; after it, "-u" is taken
      // as the folder, which does not exist.
      unmaps = unmaps || (option == "-U" && operands.empty());
      mapsNothing = mapsNothing || option == "-CD" || (option == "-U" && !operands.empty());
    } else {
      return problem("unknown option " + word.text);
    }
  }
  if (unmaps) {
    const auto drive = operands.empty() ? std::nullopt : driveLetter(operands.front());
    return drive ? Mount{*drive, {}, {}, true} : Mount{};
  }
  if (mapsNothing || isOneOf(type, kNoFolderTypes)) return {};
  if (!isOneOf(type, kFolderTypes)) return problem("unknown drive type " + type);
  if (operands.empty()) return {};  // a bare "mount" lists the drives
  const auto drive = driveLetter(operands.front());
  if (!drive) return problem("\"" + operands.front() + "\" is not a drive letter");
  if (operands.size() == 1) return problem("no folder for drive " + operands.front());
  if (operands.size() > 2) return problem("more than a drive and a folder");
  return folderOf(*drive, operands[1], home, folder);
}

// The name of a section header line ("[name]"), or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trimSpace(line);
  if (!line.starts_with('[')) return std::nullopt;
  const std::size_t end = line.find(']');
  if (end == std::string_view::npos) return std::nullopt;
  return trimSpace(line.substr(1, end - 1));
}

// The folder part of path, by the host's separators (on Windows a backslash as well as "/").
std::string folderOfFile(const std::string& path) {
  constexpr bool kSlashOnly = std::filesystem::path::preferred_separator == '/';
  const std::size_t slash = path.find_last_of(kSlashOnly ? "/" : "/\\");
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

ConfDrives parseConfDrives(std::string_view text, std::string_view fileName, std::string_view home,
                           std::string_view folder) {
  ConfDrives drives;
  bool inAutoexec = false;
  std::int64_t lineNumber = 0;
  for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (const auto name = sectionName(line)) {
      inAutoexec = upperCase(*name) == kSection;
      continue;
    }
    if (!inAutoexec) continue;
    Mount mount = mountOf(line, home, folder);
    if (!mount.problem.empty()) {
      drives.problems.push_back(std::string(fileName) + ":" + std::to_string(lineNumber + 1) +
                                ": mount line not understood (" + mount.problem +
                                "); it maps no drive");
    } else if (mount.unmaps) {
      drives.folders.erase(mount.drive);
    } else if (mount.drive != 0) {
      drives.folders[mount.drive] = std::move(mount.folder);
    }
  }
  return drives;
}

ConfDrives readConfDrives(const std::string& path) {
  // Made before anything is read, so that saying it needs no memory that may have run out.
  ConfDrives unreadable{{}, {path + ": cannot be read ("}};
  const auto because = [&](const char* why) {
    unreadable.problems.front().append(why).append("); no drive is taken from it");
    return std::move(unreadable);
  };
  unreadable.problems.front().reserve(path.size() + 128);
  try {
    errno = 0;
    const auto stream = openRegularFile(path);
    if (!stream) return because(errno != 0 ? std::strerror(errno) : "not a regular file");
    std::string text;
    std::size_t got;
    // At most one chunk beyond the limit is read, even from a file that is still growing.
    do {
      const std::size_t size = text.size();
      text.resize(size + kReadChunk);
      got = stream->read(text.data() + size, kReadChunk);
      text.resize(size + got);
    } while (got == kReadChunk && text.size() <= kLargestConf);
    if (text.size() > kLargestConf) return because("larger than 8 MiB");
    return parseConfDrives(text, path, environmentVariable("HOME").value_or(""),
                           folderOfFile(path));
  } catch (const ReadError& error) {
    return because(error.what());
  } catch (const std::bad_alloc&) {
    return because("not enough memory");
  }
}

ConfDrives readConfDrivesFromEnvironment() {
  const std::optional<std::string> path = environmentVariable(kDosboxConfVariable);
  if (!path || path->empty()) return {};
  return readConfDrives(*path);
}

}  // namespace zovida
