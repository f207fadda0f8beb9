#include "emulator.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "files.h"
#include "process.h"

namespace zovida::differential {
namespace {

constexpr const char* kEnd = "END-OF-RUN";

std::string inQuotes(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

Emulator::Emulator(std::string driveC, std::string work)
    : work_(std::move(work)), conf_(work_ + "/dosbox.conf") {
  writeFile(conf_, "[sdl]\noutput=surface\n[mixer]\nnosound=true\n[autoexec]\nmount c " +
                       inQuotes(driveC) + "\nmount d " + inQuotes(work_) + "\nd:\\run.bat\n");
}

std::vector<std::string> Emulator::run(const std::vector<std::string>& commands) {
  const std::string answers = work_ + "/OUT.TXT";
  std::filesystem::remove(answers);
  std::string batch = "@echo off\r\n";
  for (const std::string& command : commands) batch += command + " >> D:\\OUT.TXT\r\n";
  batch += std::string("echo ") + kEnd + " >> D:\\OUT.TXT\r\n";
  // Control never comes back from a batch to [autoexec], so the batch ends the session.
  batch += "exit\r\n";
  writeFile(work_ + "/run.bat", batch);

  // Headless, and with a home of its own so that it leaves nothing in the user's.
  Program dosbox{{"dosbox", "-conf", conf_, "-noconsole"},
                 {},
                 {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=" + work_},
                 work_ + "/dosbox.log"};
  const auto started = std::chrono::steady_clock::now();
  const Ran ran = runProgram(dosbox);
  seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ++runs_;
  if (ran.cannotStart != 0) {
    throw EmulatorUnavailable(std::string("dosbox cannot be started (") +
                              std::strerror(ran.cannotStart) +
                              "); install the Debian package dosbox");
  }

  std::vector<std::string> lines;
  std::istringstream text(readFile(answers));
  for (std::string line; std::getline(text, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    lines.push_back(line);
  }
  if (lines.empty() || lines.back() != kEnd) {
    const std::string why =
        (ran.hung ? "dosbox hung" : "dosbox ended with status " + std::to_string(ran.status)) +
        " before its batch did; its output:\n" + readFile(dosbox.output);
    if (runs_ == 1) throw EmulatorUnavailable("dosbox does not run here: " + why);
    throw std::runtime_error(why);
  }
  lines.pop_back();
  return lines;
}

}  // namespace zovida::differential
