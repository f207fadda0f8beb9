// The drives of a fuzzed emulator .conf. Whatever the text: every drive is a letter A to Z with a
// folder that starts at the home folder or the .conf's folder or at a root; each problem names
// a line of the file; there are no more drives and problems than lines; and LF or CR LF line
// ends give the same drives and the same problems.
#include <cstdint>
#include <string>
#include <string_view>

#include "run/dosbox_conf_drives.h"
#include "fuzz_support.h"

namespace {

using zovida::fuzz::require;

constexpr std::string_view kFileName = "emu.conf";

zovida::ConfDrives drivesOf(std::string_view text) {
  return zovida::parseConfDrives(text, kFileName, "/home/sysop", "/etc/emu");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zovida::ConfDrives drives = drivesOf(text);

  std::size_t lines = 1;
  for (const char byte : text) lines += byte == '\n';
  require(drives.folders.size() + drives.problems.size() <= lines, "one outcome per line at most");
  for (const auto& [letter, folder] : drives.folders) {
    require(letter >= 'A' && letter <= 'Z', "drives are upper-case letters");
    const bool fromDrive = folder.size() >= 3 && folder[1] == ':';
    require(folder.starts_with('/') || folder.starts_with('\\') || fromDrive,
            "folders are absolute here");
  }
  for (const std::string& problem : drives.problems) {
    require(problem.starts_with(std::string(kFileName) + ":"), "a problem names the file");
    const std::size_t digits = kFileName.size() + 1;
    const std::size_t end = problem.find(':', digits);
    require(end != std::string::npos && end > digits, "a problem names its line");
    const std::string number = problem.substr(digits, end - digits);
    require(number.find_first_not_of("0123456789") == std::string::npos &&
                std::stoul(number) >= 1 && std::stoul(number) <= lines,
            "the line is one of the file's");
  }

  if (text.find('\r') == std::string_view::npos) {
    std::string crlf;
    for (const char byte : text) crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    const zovida::ConfDrives again = drivesOf(crlf);
    require(again.folders == drives.folders && again.problems == drives.problems,
            "CR LF line ends change nothing");
  }
  return 0;
}
