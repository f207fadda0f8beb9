// Times the headless checker and the lint on generated control files and compares them with
// `wc -l` on the same files, measured side by side in one run. Prints, per file: lines, time,
// time per line (start-up taken off), peak memory and the ratio to wc -l; then how flat the time
// per line stays from 1e4 to 3e7 lines for both programs, the cost of one report answered with c,
// and the cost of one lint diagnostic per output format.
//
// usage: zovida_bench_files ZEDORURU ZEDORURU-LINT [WORK-FOLDER]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBoards = 64;
constexpr long kShortRun = 1000000;  // files below this many lines are timed more often
constexpr int kShortRunRepeats = 30;
constexpr int kLongestRunRepeats = 2;
constexpr int kTargetRounds = 21;
using bench::best;
using bench::kRepeats;
using bench::Measure;

std::string boardName(int i) { return "Board " + std::to_string(i); }

void writeConfigCtl(const fs::path& path) {
  std::string bytes = {'\xff', 2, 0, 2, 3};
  for (int i = 0; i < kBoards; ++i) {
    std::string data = boardName(i);
    data.resize(16, ' ');
    bytes += '\x0a';
    bytes += static_cast<char>(data.size());
    bytes += '\0';
    bytes += data;
  }
  bytes += '\0';
  std::ofstream(path, std::ios::binary) << bytes;
}

// The kinds of line in every 20 lines of a file; the rest are blank.
struct Mix {
  long msgAreas;
  long others;  // other keywords, paths that exist among them
  long comments;
};
constexpr Mix kMostlyAreas = {12, 5, 2};  // 60 % MSGAREA
constexpr Mix kFewAreas = {2, 11, 5};     // 10 % MSGAREA, 55 % other keywords

// Lines of the mix given. distinctAreas bounds the distinct area numbers; MSGAREA lines beyond it
// become other keywords, so no line reports unless reportEvery asks for a duplicate every
// reportEvery MSGAREA lines. Returns the number of reports the file gives.
long writeControlFile(const fs::path& path, long lines, long distinctAreas, long reportEvery,
                      Mix mix = kMostlyAreas) {
  static const char* const kOthers[] = {
      "SYSNAME The Sample Board",
      "TEMPDIR TEMP",
      "WELCOMEFILE TEXT/WELCOME.TXT",
      "NEWFILES NEWFILES.LST 30",
      "RESTRICT 50",
      "ENDRESTRICT",
      "MAXLIMIT 500",
      "SYSID SAMPLE",
  };
  std::ofstream out(path, std::ios::binary);
  std::string text;
  long area = 0;
  long other = 0;
  long reports = 0;
  for (long i = 0; i < lines; ++i) {
    const long slot = i % 20;
    if (slot < mix.msgAreas && area < distinctAreas) {
      ++area;
      const bool twin = reportEvery > 0 && area % reportEvery == 0;
      reports += twin ? 1 : 0;
      text += "MSGAREA " + std::to_string(twin ? area - 1 : area) + " TAG" +
              std::to_string(area % 100000) + " \"" + boardName(static_cast<int>(area % kBoards)) +
              "\"";
    } else if (slot < mix.msgAreas + mix.others) {
      text += kOthers[other++ % 8];
    } else if (slot < mix.msgAreas + mix.others + mix.comments) {
      text += "; a comment line that the loop skips";
    }
    text += "\r\n";
    if (text.size() > (1 << 20)) {
      out << text;
      text.clear();
    }
  }
  out << text;
  return reports;
}

// Every line a MSGAREA line with two problems (a board that is not found, surplus text), or
// with none: the lint's cost per diagnostic is the difference of the two.
void writeLintFile(const fs::path& path, long lines, bool problems) {
  std::ofstream out(path, std::ios::binary);
  for (long i = 0; i < lines; ++i) {
    out << "MSGAREA " << i << " TAG " << (problems ? "\"Nope\" x y" : "\"Board 1\" x") << "\r\n";
  }
}

int repeatsFor(long lines) {
  if (lines < kShortRun) return kShortRunRepeats;
  return lines > 10 * kShortRun ? kLongestRunRepeats : kRepeats;
}

// The checker on an 80x25 terminal under a private tmux server, its keys from the terminal (so the
// terminal keyboard's poll runs after every line), timed from start to end; a
// negative result when tmux is missing or fails.
double runOnTerminal(const std::string& checker, const fs::path& folder, const std::string& file) {
  const std::string server = "tmux -L zovida-bench-" + std::to_string(getpid()) + " -f /dev/null ";
  const std::string command = "cd '" + folder.string() + "' && " + server +
                              "new-session -d -x 80 -y 25 \"'" + checker + "' '" + file + "'; " +
                              server + "wait-for -S done\" && " + server + "wait-for done";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::system((server + "kill-server 2>/dev/null").c_str());
  return status == 0 ? seconds : -1;
}

const char* exitNote(const Measure& m, int expected) {
  return m.exitCode == expected ? "" : "  (unexpected exit code)";
}

// The largest time per line over the smallest.
double spread(const std::vector<double>& perLine) {
  const auto [least, most] = std::minmax_element(perLine.begin(), perLine.end());
  return *most / *least;
}

// A program's best run on file and, from runs of the empty control file taken in turn with it
// (so both see the machine alike), its time beyond the fixed cost of a run.
struct BeyondStartUp {
  Measure run;
  double seconds = 0;
};

BeyondStartUp timeBeyondStartUp(const std::string& program, const std::string& file,
                                const fs::path& folder, int repeats) {
  Measure run = bench::runOnce({program, file}, folder, "/dev/null");
  double startUp = bench::runOnce({program, "empty.ctl"}, folder, "/dev/null").seconds;
  for (int i = 1; i < repeats; ++i) {
    const Measure m = bench::runOnce({program, file}, folder, "/dev/null");
    if (m.seconds < run.seconds) run.seconds = m.seconds;
    run.peakKilobytes = std::max(run.peakKilobytes, m.peakKilobytes);
    startUp =
        std::min(startUp, bench::runOnce({program, "empty.ctl"}, folder, "/dev/null").seconds);
  }
  return {run, std::max(run.seconds - startUp, 0.0)};
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::Arguments> arguments = bench::argumentsOf(argc, argv, "zovida-bench");
  if (!arguments) return 2;
  const std::string& checker = arguments->checker;
  const std::string& lint = arguments->lint;
  const fs::path& folder = arguments->folder;
  fs::create_directories(folder / "TEMP");
  fs::create_directories(folder / "TEXT");
  std::ofstream(folder / "TEXT" / "WELCOME.TXT") << "Welcome\r\n";
  std::ofstream(folder / "NEWFILES.LST") << "NEW\r\n";
  writeConfigCtl(folder / "CONFIG.CTL");
  const fs::path keys = folder / "keys";
  std::ofstream(keys) << std::string(1 << 20, 'c');
  const fs::path noKeys = "/dev/null";

  struct File {
    const char* name;
    long lines;
    long distinctAreas;  // areas held at most; the mixed files hold one per MSGAREA line
    bool flatness;       // one of the sizes that the time per line is compared over
  };
  constexpr long kEvery = 1L << 40;
  const File files[] = {
      {"mix1e4.ctl", 10000, kEvery, true},
      {"mix1e5.ctl", 100000, kEvery, true},
      {"mix1e6.ctl", 1000000, kEvery, true},
      {"a1e4of6.ctl", 1000000, 10000, false},
      {"a1e5of6.ctl", 1000000, 100000, false},
      {"mix1e7.ctl", 10000000, kEvery, true},
      {"mix3e7.ctl", 30000000, kEvery, true},
  };
  // The fixed cost of a run (process start, CONFIG.CTL) is taken off the time per line.
  std::ofstream(folder / "empty.ctl");
  const double startUp = best({checker, "empty.ctl"}, folder, noKeys, kShortRunRepeats).seconds;
  const double lintStartUp = best({lint, "empty.ctl"}, folder, noKeys, kShortRunRepeats).seconds;
  std::printf("start-up of a run (empty control file): checker %.2f ms, lint %.2f ms\n",
              startUp * 1e3, lintStartUp * 1e3);
  std::printf("%-22s %9s %9s %8s %9s %8s %8s %9s %8s\n", "file", "lines", "time ms", "ns/line",
              "peak KiB", "wc ms", "x wc -l", "lint ms", "ns/line");
  std::vector<double> perLine;
  std::vector<double> lintPerLine;
  // Peak memory of the two files of 1e6 lines that hold the most and the fewest distinct areas:
  // with fewer, a table's growth can hide in memory freed by the start-up.
  long peakManyAreas = 0;
  for (const File& file : files) {
    const fs::path path = folder / file.name;
    writeControlFile(path, file.lines, file.distinctAreas, 0);
    const int repeats = repeatsFor(file.lines);
    const BeyondStartUp checked = timeBeyondStartUp(checker, file.name, folder, repeats);
    const Measure& run = checked.run;
    const Measure wc = best({"wc", "-l", file.name}, folder, noKeys, repeats);
    const BeyondStartUp linting = timeBeyondStartUp(lint, file.name, folder, repeats);
    const Measure& linted = linting.run;
    const double checkerNs = checked.seconds * 1e9 / static_cast<double>(file.lines);
    const double lintNs = linting.seconds * 1e9 / static_cast<double>(file.lines);
    std::printf("%-22s %9ld %9.1f %8.1f %9ld %8.1f %8.1f %9.1f %8.1f%s%s\n", file.name, file.lines,
                run.seconds * 1e3, checkerNs, run.peakKilobytes, wc.seconds * 1e3,
                run.seconds / wc.seconds, linted.seconds * 1e3, lintNs, exitNote(run, 0),
                exitNote(linted, 0));
    if (file.flatness) {
      perLine.push_back(checkerNs);
      lintPerLine.push_back(lintNs);
    }
    if (file.lines == kShortRun && file.distinctAreas == kEvery) {
      peakManyAreas = run.peakKilobytes;
    }
    if (file.distinctAreas == 10000) {
      constexpr long kManyAreas = kShortRun / 20 * 12;  // one per MSGAREA line
      std::printf("  memory per distinct area (%ld vs 1e4 areas held): %.1f bytes\n", kManyAreas,
                  static_cast<double>(peakManyAreas - run.peakKilobytes) * 1024.0 /
                      static_cast<double>(kManyAreas - 10000));
    }
    if (file.lines > 10 * kShortRun) fs::remove(path);
  }
  std::printf(
      "time per line, 1e4 to 3e7 lines: largest %.2fx the smallest (checker), %.2fx "
      "(lint)\n",
      spread(perLine), spread(lintPerLine));

  // The targets: the checker beside wc -l on the same file (mix1e6.ctl is still there), run in
  // turn, medians.
  writeControlFile(folder / "few1e6.ctl", kShortRun, kEvery, 0, kFewAreas);
  const struct {
    const char* file;
    const char* mix;
    double target;
  } targets[] = {{"few1e6.ctl", "10 % MSGAREA, 55 % other keywords", 9},
                 {"mix1e6.ctl", "60 % MSGAREA", 6.5}};
  for (const auto& target : targets) {
    const std::vector<double> medians = bench::medianSecondsInTurn(
        {{checker, target.file}, {"wc", "-l", target.file}}, folder, noKeys, kTargetRounds);
    std::printf("target %-18s %5.1f ms, wc -l %4.1f ms: %4.1fx wc -l (target <= %.1fx; %s)\n",
                target.file, medians[0] * 1e3, medians[1] * 1e3, medians[0] / medians[1],
                target.target, target.mix);
  }

  // A report costs what a file with reports takes beyond the same file without them.
  constexpr long kReportLines = 40000;
  const long reports = writeControlFile(folder / "reports.ctl", kReportLines, kEvery, 2);
  writeControlFile(folder / "noreport.ctl", kReportLines, kEvery, 0);
  const Measure withReports = best({checker, "reports.ctl"}, folder, keys, kShortRunRepeats);
  const Measure without = best({checker, "noreport.ctl"}, folder, keys, kShortRunRepeats);
  std::printf(
      "reports answered with c: %ld in %.1f ms, %.1f ms without them: %.2f us per report%s\n",
      reports, withReports.seconds * 1e3, without.seconds * 1e3,
      (withReports.seconds - without.seconds) * 1e6 / static_cast<double>(reports),
      exitNote(withReports, 0));

  constexpr long kLintLines = 200000;
  constexpr long kDiagnosticsPerLine = 2;
  writeLintFile(folder / "problems.ctl", kLintLines, true);
  writeLintFile(folder / "clean.ctl", kLintLines, false);
  for (const char* format : {"gcc", "json", "tty"}) {
    const std::string option = std::string("--format=") + format;
    const Measure found = best({lint, option, "problems.ctl"}, folder, noKeys, kRepeats);
    const Measure clean = best({lint, option, "clean.ctl"}, folder, noKeys, kRepeats);
    std::printf(
        "lint --format=%-4s %ld diagnostics in %.1f ms, %.1f ms clean: %.3f us per "
        "diagnostic%s\n",
        format, kLintLines * kDiagnosticsPerLine, found.seconds * 1e3, clean.seconds * 1e3,
        (found.seconds - clean.seconds) * 1e6 /
            static_cast<double>(kLintLines * kDiagnosticsPerLine),
        exitNote(found, 1));
  }

  // Both runs less their own start-up (for the terminal, tmux's start counts in it).
  const auto bestOnTerminal = [&](const char* file) {
    double result = -1;
    for (int i = 0; i < kRepeats; ++i) {
      const double seconds = runOnTerminal(checker, folder, file);
      if (seconds > 0 && (result < 0 || seconds < result)) result = seconds;
    }
    return result;
  };
  const double onTerminal = bestOnTerminal("mix1e6.ctl");
  const double terminalStartUp = bestOnTerminal("empty.ctl");
  const double headless =
      best({checker, "mix1e6.ctl"}, folder, noKeys, kRepeats).seconds - startUp;
  if (onTerminal > 0 && terminalStartUp > 0) {
    const double reading = onTerminal - terminalStartUp;
    std::printf(
        "terminal under tmux, mix1e6.ctl: %.1f ms less %.1f ms start-up, %.2fx the "
        "headless run (%.1f ms less start-up)\n",
        onTerminal * 1e3, terminalStartUp * 1e3, reading / headless, headless * 1e3);
  } else {
    std::printf("terminal under tmux: not measured (tmux missing or failed)\n");
  }
  return 0;
}
