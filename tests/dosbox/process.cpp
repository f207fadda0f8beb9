#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace zovida::differential {
namespace {

// Far beyond what a run takes on a slow machine; only a hung program meets it.
constexpr auto kHung = std::chrono::minutes(5);

std::vector<std::string> environmentOf(const Program& program) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    bool taken = false;
    for (const std::string& prefix : program.unset) taken = taken || variable.starts_with(prefix);
    for (const std::string& set : program.set) {
      taken = taken || variable.starts_with(set.substr(0, set.find('=') + 1));
    }
    if (!taken) variables.push_back(variable);
  }
  variables.insert(variables.end(), program.set.begin(), program.set.end());
  return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Ran runProgram(const Program& program) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, program.output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> arguments = program.arguments;
  std::vector<std::string> variables = environmentOf(program);
  const std::vector<char*> argv = pointersTo(arguments);
  const std::vector<char*> envp = pointersTo(variables);
  Ran ran;
  pid_t child = 0;
  ran.cannotStart = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (ran.cannotStart != 0) return ran;
  const auto deadline = std::chrono::steady_clock::now() + kHung;
  int status = 0;
  for (pid_t done = 0; done != child;) {
    done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) {
      ran.cannotStart = errno;
      return ran;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ran.hung = true;
      return ran;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ran;
}

}  // namespace zovida::differential
