// The emulator differential: a random tree of host names mounted as drive C: of the real DOS
// emulator, and probes built from what its DIR lists there. The emulator answers IF EXIST for
// each probe; the lint, given the same emulator configuration, checks a control file with one
// WELCOMEFILE line per probe. Passes when the two agree on at least 99% of at least 500 probes
// and on every probe made only of letters, digits, "_" and "-"; prints the figures and every
// departure. Exit status 77 (skipped) where the emulator cannot be run.
//
// Usage: dosbox_differential LINT [--seed N] [--keep]
//   --seed N  another tree and other probes (the default seed is fixed)
//   --keep    leave the work folder for a look
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "emulator.h"
#include "files.h"
#include "find_first_program.h"
#include "host_tree.h"
#include "listing.h"
#include "probes.h"
#include "process.h"

namespace zovida::differential {
namespace {

constexpr std::uint32_t kSeed = 20270102;
constexpr int kSkipped = 77;
constexpr std::size_t kFewestProbes = 500;
constexpr double kLeastAgreement = 0.99;
constexpr const char* kControlFile = "PROBES.CTL";
// A host configuration with a format version and no boards: the lint needs one.
constexpr char kHostConfiguration[] = "\xff\x02\x00\x02\x03\x00";

struct Options {
  std::string lint;
  std::uint32_t seed = kSeed;
  bool keep = false;
};

// The probe as a batch line takes it: "%" doubled.
std::string inBatch(const std::string& probe) {
  std::string text;
  for (const char c : probe) text += c == '%' ? std::string("%%") : std::string(1, c);
  return text;
}

bool holdsBlank(const Probe& probe) { return probe.name.find(' ') != std::string::npos; }

// For each probe, whether the emulator finds it: IF EXIST answers for most, but it ends a name
// at its first blank, so the probes that hold one are given to DOS by a program of its own, on
// drive D: (the folder driveD).
std::vector<bool> emulatorAnswers(Emulator& emulator, const std::string& driveD,
                                  const std::vector<Probe>& probes) {
  std::vector<std::size_t> withBlanks;
  std::string names;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (!holdsBlank(probes[i])) continue;
    withBlanks.push_back(i);
    names += probes[i].name + "\r\n";
  }
  if (names.size() > kFindFirstMostBytes) throw std::runtime_error("too many probes with blanks");
  writeFile(driveD + "/" + kFindFirstNames, names);
  writeFile(driveD + "/FIND.COM", findFirstProgram());

  std::vector<std::string> commands{"D:\\FIND.COM"};
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (holdsBlank(probes[i])) continue;
    commands.push_back("if exist " + inBatch(probes[i].name) + " echo Y" + std::to_string(i));
  }
  std::vector<bool> found(probes.size(), false);
  const std::vector<std::string> lines = emulator.run(commands);
  if (lines.size() < withBlanks.size()) throw std::runtime_error("FIND.COM answered too little");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (k < withBlanks.size()) {
      if (line != "Y" && line != "N") throw std::runtime_error("FIND.COM answered: " + line);
      found[withBlanks[k]] = line == "Y";
      continue;
    }
    const std::size_t i = line.starts_with('Y') ? std::stoul(line.substr(1)) : probes.size();
    if (i >= probes.size()) throw std::runtime_error("the emulator answered: " + line);
    found[i] = true;
  }
  return found;
}

// The line of a "[PATH/]PROBES.CTL:LINE:COLUMN: error: ... is not found!" line of the lint (it
// names the file by its path from the current folder), or 0 for any other line. (Parsed by hand:
// GCC 12 warns inside std::regex when the sanitizers are on.)
std::size_t notFoundLine(std::string_view line) {
  const std::string_view file = std::string_view(kControlFile);
  const std::size_t at = line.find(file);
  if (at == std::string_view::npos || (at > 0 && line[at - 1] != '/') ||
      line.substr(at + file.size(), 1) != ":" || !line.ends_with(" is not found!")) {
    return 0;
  }
  line.remove_prefix(at + file.size() + 1);
  std::size_t number = 0;
  std::size_t column = 0;
  const auto [afterLine, lineError] =
      std::from_chars(line.data(), line.data() + line.size(), number);
  if (lineError != std::errc() || afterLine == line.data() + line.size() || *afterLine != ':') {
    return 0;
  }
  const char* const columnStart = afterLine + 1;
  const auto [afterColumn, columnError] =
      std::from_chars(columnStart, line.data() + line.size(), column);
  if (columnError != std::errc() || afterColumn == columnStart) return 0;
  const std::string_view rest(afterColumn,
                              static_cast<std::size_t>(line.data() + line.size() - afterColumn));
  constexpr std::string_view kError = ": error: ";
  constexpr std::string_view kNotFound = " is not found!";
  return rest.size() >= kError.size() + kNotFound.size() && rest.starts_with(kError) ? number : 0;
}

// For each probe, whether the lint finds it, given the emulator's configuration.
std::vector<bool> lintAnswers(const Options& options, const std::string& work,
                              const std::string& conf, const std::vector<Probe>& probes) {
  std::string control;
  for (const Probe& probe : probes) control += "WELCOMEFILE " + probe.name + "\r\n";
  writeFile(work + "/" + kControlFile, control);
  writeFile(work + "/CONFIG.CTL", std::string(kHostConfiguration, sizeof kHostConfiguration - 1));
  Program lint{{options.lint, "--format=gcc", "-C", work, kControlFile},
               {"ZOVIDA_DRIVE_", "ZOVIDA_LONG_NAMES=", "ZOVIDA_DOSBOX_CONF="},
               {"ZOVIDA_DOSBOX_CONF=" + conf},
               work + "/lint.out"};
  const Ran ran = runProgram(lint);
  const std::string output = readFile(lint.output);
  if (ran.cannotStart != 0 || ran.hung || ran.status > 1) {
    throw std::runtime_error("the lint failed (status " + std::to_string(ran.status) + "):\n" +
                             output);
  }
  std::vector<bool> found(probes.size(), true);
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t number = notFoundLine(line);
    if (number == 0) throw std::runtime_error("the lint said what no probe asks for: " + line);
    if (number > probes.size()) throw std::runtime_error("no such line: " + line);
    found[number - 1] = false;
  }
  return found;
}

std::string percent(std::size_t part, std::size_t whole) {
  std::ostringstream text;
  text.precision(2);
  text << std::fixed
       << (whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole))
       << "%";
  return text.str();
}

// A new folder in TMPDIR, removed at the end unless it is to be kept.
class WorkFolder {
 public:
  explicit WorkFolder(bool keep) : keep_(keep) {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zovida-dosbox-XXXXXX";
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder() {
    if (keep_) {
      std::cout << "work folder kept: " << path_ << "\n";
    } else {
      std::error_code ignored;
      std::filesystem::remove_all(path_, ignored);
    }
  }
  const std::string& path() const { return path_; }

 private:
  bool keep_;
  std::string path_;
};

int run(const Options& options) {
  std::cout << "seed " << options.seed << "\n";
  const WorkFolder folder(options.keep);
  const std::string& work = folder.path();
  const std::string driveC = work + "/c";
  const std::string driveD = work + "/d";
  std::filesystem::create_directories(driveD);

  const HostTree tree(options.seed);
  tree.create(driveC);
  Emulator emulator(driveC, driveD);
  const auto started = std::chrono::steady_clock::now();
  std::vector<bool> emulatorFound;
  std::vector<Probe> probes;
  try {
    const std::vector<ListedFolder> folders = listTree(tree, emulator);
    std::mt19937 random(options.seed + 1);
    probes = buildProbes(folders, random);
    emulatorFound = emulatorAnswers(emulator, driveD, probes);
  } catch (const EmulatorUnavailable& unavailable) {
    std::cout << "SKIPPED: the emulator differential needs dosbox: " << unavailable.what() << "\n";
    return kSkipped;
  }
  const std::vector<bool> lintFound = lintAnswers(options, driveD, emulator.confPath(), probes);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::size_t agreed = 0, plain = 0, plainAgreed = 0, found = 0;
  std::map<std::string, std::vector<std::size_t>> departures;  // by kind
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const bool same = emulatorFound[i] == lintFound[i];
    agreed += same;
    found += emulatorFound[i];
    if (isPlain(probes[i].name)) {
      ++plain;
      plainAgreed += same;
    }
    if (!same) departures[probes[i].kind].push_back(i);
  }
  std::cout << "probes " << probes.size() << ", agreed " << agreed << " ("
            << percent(agreed, probes.size())
            << "); made only of letters, digits, _ and -: " << plain << ", agreed " << plainAgreed
            << " (" << percent(plainAgreed, plain)
            << "); holding a blank, asked through a DOS program: "
            << std::count_if(probes.begin(), probes.end(), holdsBlank) << "\n"
            << "the emulator finds " << found << " of them\n"
            << "emulator: " << emulator.runs() << " runs, " << emulator.seconds()
            << " s; the whole comparison " << seconds << " s\n";
  for (const auto& [kind, which] : departures) {
    std::cout << "departures, " << kind << ": " << which.size() << "\n";
    for (const std::size_t i : which) {
      std::cout << "  " << probes[i].name << "  emulator " << (emulatorFound[i] ? "finds" : "not")
                << ", lint " << (lintFound[i] ? "finds" : "not")
                << (isPlain(probes[i].name) ? "  (plain)" : "") << "\n";
    }
  }
  const bool passed =
      probes.size() >= kFewestProbes && plainAgreed == plain &&
      static_cast<double>(agreed) >= kLeastAgreement * static_cast<double>(probes.size());
  std::cout << (passed ? "PASSED" : "FAILED") << "\n";
  return passed ? 0 : 1;
}

}  // namespace
}  // namespace zovida::differential

int main(int argc, char** argv) {
  using namespace zovida::differential;
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--seed" && i + 1 < argc) {
      options.seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
    } else if (argument == "--keep") {
      options.keep = true;
    } else if (options.lint.empty() && !argument.starts_with("-")) {
      options.lint = argument;
    } else {
      std::cerr << "usage: dosbox_differential LINT [--seed N] [--keep]\n";
      return 2;
    }
  }
  if (options.lint.empty()) {
    std::cerr << "usage: dosbox_differential LINT [--seed N] [--keep]\n";
    return 2;
  }
  try {
    return run(options);
  } catch (const std::exception& error) {
    std::cerr << "dosbox_differential: " << error.what() << "\n";
    return 1;
  }
}
