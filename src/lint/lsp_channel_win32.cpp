#include <windows.h>

#include <algorithm>

#include "lint/lsp_channel.h"

namespace zovida {
namespace {

// How often a pipe is looked at while the server waits for a quiet spell to end.
constexpr DWORD kPipeLookMs = 5;

std::string lastErrorText() { return "Windows error " + std::to_string(GetLastError()); }

class Win32Channel : public LspChannel {
 public:
  bool waitForInput(std::optional<std::chrono::milliseconds> timeout) override {
    if (!timeout || GetFileType(input_) != FILE_TYPE_PIPE) return true;
    const ULONGLONG until =
        GetTickCount64() + static_cast<ULONGLONG>(std::max<long long>(0, timeout->count()));
    for (;;) {
      DWORD available = 0;
      // A pipe whose writer has gone fails here: its end is ready to be read.
      if (!PeekNamedPipe(input_, nullptr, 0, nullptr, &available, nullptr) || available > 0) {
        return true;
      }
      if (GetTickCount64() >= until) return false;
      Sleep(kPipeLookMs);
    }
  }

  std::optional<std::size_t> read(char* buffer, std::size_t size) override {
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
    if (ReadFile(input_, buffer, wanted, &got, nullptr)) return got;
    if (GetLastError() == ERROR_BROKEN_PIPE || GetLastError() == ERROR_HANDLE_EOF) return 0;
    problem_ = lastErrorText();
    return std::nullopt;
  }

  bool write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD wrote = 0;
      const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
      if (!WriteFile(output_, bytes.data(), size, &wrote, nullptr) || wrote == 0) {
        problem_ = lastErrorText();
        return false;
      }
      bytes.remove_prefix(wrote);
    }
    return true;
  }

  std::string problem() const override { return problem_; }

 private:
  HANDLE input_ = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE output_ = GetStdHandle(STD_OUTPUT_HANDLE);
  std::string problem_;
};

}  // namespace

std::unique_ptr<LspChannel> standardChannel() { return std::make_unique<Win32Channel>(); }

}  // namespace zovida
