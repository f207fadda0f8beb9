// Timing a program run by the benchmarks: one run in a folder with a file as its standard input
// and its output thrown away, its time, peak memory and exit code; the best of a few runs; the
// medians of runs taken in turn. Also the command line every benchmark program takes.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "in_turn.h"

namespace bench {

inline constexpr int kRepeats = 3;

struct Measure {
  double seconds = 0;
  long peakKilobytes = 0;
  int exitCode = 0;
};

// addressSpaceKilobytes: a limit on the child's address space (as ulimit -v), 0 for none.
inline Measure runOnce(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                       const std::filesystem::path& input, long addressSpaceKilobytes = 0) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    if (addressSpaceKilobytes > 0) {
      const rlim_t bytes = static_cast<rlim_t>(addressSpaceKilobytes) * 1024;
      const rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_AS, &limit);
    }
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
inline Measure best(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                    const std::filesystem::path& input, int repeats = kRepeats) {
  Measure result = runOnce(argv, folder, input);
  for (int i = 1; i < repeats; ++i) {
    const Measure m = runOnce(argv, folder, input);
    if (m.seconds < result.seconds) result.seconds = m.seconds;
    result.peakKilobytes = std::max(result.peakKilobytes, m.peakKilobytes);
  }
  return result;
}

// Each command's median time over rounds rounds, the commands run in turn in each round.
inline std::vector<double> medianSecondsInTurn(
    const std::vector<std::vector<std::string>>& commands, const std::filesystem::path& folder,
    const std::filesystem::path& input, int rounds) {
  std::vector<std::function<void()>> runs;
  for (const auto& command : commands) runs.push_back([&] { runOnce(command, folder, input); });
  return medianSecondsInTurn(runs, rounds);
}

// The programs measured and the work folder, from "ZEDORURU ZEDORURU-LINT [WORK-FOLDER]";
// the folder defaults to defaultFolder in the temporary folder. Says the usage when too few.
struct Arguments {
  std::string checker;
  std::string lint;
  std::filesystem::path folder;
};
inline std::optional<Arguments> argumentsOf(int argc, char** argv, const char* defaultFolder) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ZEDORURU ZEDORURU-LINT [WORK-FOLDER]\n", argv[0]);
    return std::nullopt;
  }
  return Arguments{std::filesystem::absolute(argv[1]).string(),
                   std::filesystem::absolute(argv[2]).string(),
                   argc > 3 ? std::filesystem::path(argv[3])
                            : std::filesystem::temp_directory_path() / defaultFolder};
}

}  // namespace bench
