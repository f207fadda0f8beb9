#include <windows.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "base/wide_text.h"
#include "files/files_test_support.h"

namespace zovida::harness {
namespace {

struct Handle {
  HANDLE value = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (value != INVALID_HANDLE_VALUE && value != nullptr) CloseHandle(value);
  }
};

// A file of keys that the child inherits as its standard input, deleted once closed.
HANDLE keysFile(const std::string& keys) {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"zk", 0, name) == 0) {
    throw std::runtime_error("cannot name a file of keys");
  }
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                  CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  DWORD written = 0;
  if (file == INVALID_HANDLE_VALUE ||
      !WriteFile(file, keys.data(), static_cast<DWORD>(keys.size()), &written, nullptr) ||
      SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    throw std::runtime_error("cannot write the file of keys");
  }
  return file;
}

// The inherited environment with the settings added, as CreateProcessW takes it.
std::wstring environmentBlock(const std::vector<std::string>& settings) {
  std::wstring block;
  wchar_t* const inherited = GetEnvironmentStringsW();
  for (const wchar_t* entry = inherited; *entry != L'\0'; entry += wcslen(entry) + 1) {
    block.append(entry).push_back(L'\0');
  }
  FreeEnvironmentStringsW(inherited);
  for (const std::string& setting : settings) block.append(wideFromUtf8(setting)).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

// Everything read from a pipe until its writers have gone.
std::string readAll(HANDLE pipe) {
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

}  // namespace

// The checker takes the raw command line: the arguments follow the quoted program name, each
// after one blank, as POSIX hosts join them.
ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run) {
  if (run.unprivileged) throw std::runtime_error("no other user to run as here");
  if (run.output != ProgramOutput::kPipe && run.output != ProgramOutput::kGonePipe) {
    throw std::runtime_error("only a pipe as output here");
  }
  std::wstring commandLine = L"\"" + wideFromUtf8(run.command.front()) + L"\"";
  for (std::size_t i = 1; i < run.command.size(); ++i) {
    commandLine += L' ';
    commandLine += wideFromUtf8(run.command[i]);
  }
  std::wstring environment = environmentBlock(run.environment);

  Handle keys{keysFile(run.keys)};
  Handle outputRead;
  Handle outputWrite;
  Handle errorsRead;
  Handle errorsWrite;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  for (auto [read, write] : {std::pair{&outputRead, &outputWrite}, {&errorsRead, &errorsWrite}}) {
    if (!CreatePipe(&read->value, &write->value, &inherited, 0) ||
        !SetHandleInformation(read->value, HANDLE_FLAG_INHERIT, 0)) {
      throw std::runtime_error("CreatePipe failed");
    }
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = run.closedInput ? nullptr : keys.value;
  startup.hStdOutput = outputWrite.value;
  startup.hStdError = errorsWrite.value;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                      CREATE_UNICODE_ENVIRONMENT, environment.data(), folder.wstring().c_str(),
                      &startup, &process)) {
    throw std::runtime_error("CreateProcessW failed");
  }
  Handle processHandle{process.hProcess};
  Handle threadHandle{process.hThread};
  for (Handle* write : {&outputWrite, &errorsWrite}) {
    CloseHandle(write->value);
    write->value = INVALID_HANDLE_VALUE;
  }
  if (run.output == ProgramOutput::kGonePipe) {  // the reader goes before anything is written
    CloseHandle(outputRead.value);
    outputRead.value = INVALID_HANDLE_VALUE;
  }

  bool hung = false;
  std::thread watchdog([&] {
    if (WaitForSingleObject(process.hProcess, kHangSeconds * 1000) == WAIT_TIMEOUT) {
      hung = true;
      TerminateProcess(process.hProcess, 1);
    }
  });
  ProgramOutcome outcome;
  std::thread errors([&] { outcome.errors = readAll(errorsRead.value); });
  if (outputRead.value != INVALID_HANDLE_VALUE) outcome.output = readAll(outputRead.value);
  errors.join();
  watchdog.join();
  DWORD exitCode = 0;
  if (!hung && GetExitCodeProcess(process.hProcess, &exitCode)) {
    outcome.exitCode = static_cast<int>(exitCode);
  }
  return outcome;
}

}  // namespace zovida::harness
