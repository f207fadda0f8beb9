// Times the headless checker on generated control files and compares it with `wc -l` on the same
// files, measured side by side in one run. Prints, per file: lines, time, time per line, peak
// memory, and the ratio to wc -l.
//
// usage: zovida_bench_files ZEDORURU [WORK-FOLDER]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kBoards = 64;
constexpr int kRepeats = 3;
constexpr int kShortRunRepeats = 15;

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

// Per 20 lines: 12 MSGAREA lines, 5 other keywords with paths that exist, 2 comments, 1 blank.
// distinctAreas bounds the distinct area numbers; MSGAREA lines beyond it become other keywords,
// so no line reports unless reportEvery asks for a duplicate every reportEvery MSGAREA lines.
void writeControlFile(const fs::path& path, long lines, long distinctAreas, long reportEvery) {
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
  std::string line;
  long area = 0;
  long other = 0;
  for (long i = 0; i < lines; ++i) {
    const long slot = i % 20;
    if (slot < 12 && area < distinctAreas) {
      ++area;
      const long number = reportEvery > 0 && area % reportEvery == 0 ? area - 1 : area;
      line = "MSGAREA " + std::to_string(number) + " TAG" + std::to_string(area % 100000) + " \"" +
             boardName(static_cast<int>(area % kBoards)) + "\"";
    } else if (slot < 17) {
      line = kOthers[other++ % 8];
    } else if (slot < 19) {
      line = "; a comment line that the loop skips";
    } else {
      line.clear();
    }
    out << line << "\r\n";
  }
}

struct Measure {
  double seconds = 0;
  long peakKilobytes = 0;
  int exitCode = 0;
};

Measure runOnce(const std::vector<std::string>& argv, const fs::path& folder,
                const fs::path& input) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Measure m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.peakKilobytes = usage.ru_maxrss;
  m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return m;
}

// The best of a few runs (more for short ones): the least disturbed by the rest of the machine.
Measure best(const std::vector<std::string>& argv, const fs::path& folder, const fs::path& input,
             int repeats = kRepeats) {
  Measure result = runOnce(argv, folder, input);
  for (int i = 1; i < repeats; ++i) {
    const Measure m = runOnce(argv, folder, input);
    if (m.seconds < result.seconds) result.seconds = m.seconds;
    result.peakKilobytes = std::max(result.peakKilobytes, m.peakKilobytes);
  }
  return result;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ZEDORURU [WORK-FOLDER]\n", argv[0]);
    return 2;
  }
  const std::string checker = fs::absolute(argv[1]).string();
  const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "zovida-bench";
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
    long distinctAreas;
    long reportEvery;
  };
  const File files[] = {
      {"mixed-1e4.ctl", 10000, 1000000, 0},         {"mixed-1e5.ctl", 100000, 1000000, 0},
      {"mixed-1e6.ctl", 1000000, 1000000, 0},       {"areas-1e4-of-1e6.ctl", 1000000, 10000, 0},
      {"areas-1e5-of-1e6.ctl", 1000000, 100000, 0}, {"reports-2e4.ctl", 40000, 1000000, 2},
  };
  // The fixed cost of a run (process start, CONFIG.CTL) is taken off the time per line.
  std::ofstream(folder / "empty.ctl");
  const double startUp = best({checker, "empty.ctl"}, folder, noKeys, kShortRunRepeats).seconds;
  std::printf("start-up of a run (empty control file): %.2f ms\n", startUp * 1e3);
  std::printf("%-22s %9s %10s %9s %10s %9s %9s\n", "file", "lines", "time ms", "ns/line",
              "peak KiB", "wc ms", "x wc -l");
  std::vector<double> perLine;
  long peakFewAreas = 0;
  for (const File& file : files) {
    const fs::path path = folder / file.name;
    writeControlFile(path, file.lines, file.distinctAreas, file.reportEvery);
    const int repeats = file.lines < 1000000 ? kShortRunRepeats : kRepeats;
    const Measure run =
        best({checker, file.name}, folder, file.reportEvery > 0 ? keys : noKeys, repeats);
    const Measure wc = best({"wc", "-l", file.name}, folder, noKeys, repeats);
    const double nsPerLine =
        std::max(run.seconds - startUp, 0.0) * 1e9 / static_cast<double>(file.lines);
    std::printf("%-22s %9ld %10.1f %9.1f %10ld %9.1f %9.1f%s\n", file.name, file.lines,
                run.seconds * 1e3, nsPerLine, run.peakKilobytes, wc.seconds * 1e3,
                run.seconds / wc.seconds, run.exitCode == 0 ? "" : "  (exit code not 0)");
    if (file.distinctAreas == 1000000 && file.reportEvery == 0) perLine.push_back(nsPerLine);
    if (file.distinctAreas == 10000) peakFewAreas = run.peakKilobytes;
    if (file.distinctAreas == 100000) {
      std::printf("  memory per distinct area (1e5 vs 1e4 areas held): %.1f bytes\n",
                  static_cast<double>(run.peakKilobytes - peakFewAreas) * 1024.0 / 90000.0);
    }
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
  const double onTerminal = bestOnTerminal("mixed-1e6.ctl");
  const double terminalStartUp = bestOnTerminal("empty.ctl");
  const double headless = best({checker, "mixed-1e6.ctl"}, folder, noKeys).seconds - startUp;
  if (onTerminal > 0 && terminalStartUp > 0) {
    const double reading = onTerminal - terminalStartUp;
    std::printf(
        "terminal under tmux, mixed-1e6.ctl: %.1f ms less %.1f ms start-up, %.2fx the "
        "headless run (%.1f ms less start-up)\n",
        onTerminal * 1e3, terminalStartUp * 1e3, reading / headless, headless * 1e3);
  } else {
    std::printf("terminal under tmux: not measured (tmux missing or failed)\n");
  }
  const auto [least, most] = std::minmax_element(perLine.begin(), perLine.end());
  std::printf("time per line, 1e4 to 1e6 lines: largest %.2fx the smallest\n", *most / *least);
  return 0;
}
