// Emulator: runs DOS commands in the real emulator, headless, with a host folder as drive C: and
// a work folder as drive D:. The commands go into a batch file on D:, since the emulator keeps
// [autoexec] in a small buffer and drops what does not fit; what each prints is appended to a
// file on D:, which a last line closes so that a run cut short is never taken for answers.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zovida::differential {

// The emulator is missing or does not run here: the differential is skipped.
class EmulatorUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Emulator {
 public:
  // driveC, work: host folders; the configuration file is written into work.
  Emulator(std::string driveC, std::string work);

  const std::string& confPath() const { return conf_; }

  // Runs commands in one emulator session; returns the lines they printed, CRs dropped.
  std::vector<std::string> run(const std::vector<std::string>& commands);

  int runs() const { return runs_; }
  double seconds() const { return seconds_; }

 private:
  std::string work_;
  std::string conf_;
  int runs_ = 0;
  double seconds_ = 0;
};

}  // namespace zovida::differential
