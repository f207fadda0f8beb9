#include <windows.h>

#include <algorithm>
#include <string>

#include "base/wide_text.h"
#include "files/file_stream.h"

namespace zovida {
namespace {

class Win32FileStream : public ByteStream {
 public:
  Win32FileStream(HANDLE file, std::uint64_t length) : file_(file), length_(length) {}
  ~Win32FileStream() override { CloseHandle(file_); }
  Win32FileStream(const Win32FileStream&) = delete;
  Win32FileStream& operator=(const Win32FileStream&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    // ReadFile takes at most a DWORD at once.
    constexpr std::size_t kLargestRead = 1u << 30;
    std::size_t total = 0;
    while (total < size) {
      DWORD got = 0;
      const auto asked = static_cast<DWORD>(std::min(size - total, kLargestRead));
      if (!ReadFile(file_, buffer + total, asked, &got, nullptr)) {
        throw ReadError("error " + std::to_string(GetLastError()) + " while reading");
      }
      if (got == 0) break;
      total += got;
    }
    return total;
  }

  std::uint64_t length() const override { return length_; }

 private:
  HANDLE file_;
  std::uint64_t length_;
};

}  // namespace

std::unique_ptr<ByteStream> openRegularFile(const std::string& utf8Path) {
  // A NUL would cut the path short and open some other file.
  if (utf8Path.empty() || utf8Path.find('\0') != std::string::npos) return nullptr;
  const std::wstring path = wideFromUtf8(utf8Path);
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION information;
  LARGE_INTEGER size;
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return nullptr;
  }
  return std::make_unique<Win32FileStream>(file, static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace zovida
