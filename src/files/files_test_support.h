// Test support for the files layer: a real temporary folder, and streams and a file system that
// misbehave on purpose (bytes a few at a time or in random chunks, a read that fails after so
// many bytes, a file that changes between two reads); random control files and their lines by
// the plain reading rule.
//
// And a real program (ZOVIDA_BINARY, ZOVIDA_LINT_BINARY) started in a real temporary folder.
// It is started directly (fork and exec, or CreateProcessW), so no shell stands between a test
// and the arguments; its standard input is a file of keys, its standard output a pipe or (POSIX
// hosts) a file of another kind that a test chooses. A watchdog ends a program that hangs, so a
// hang fails the test instead of stalling it. A run as another user (POSIX hosts only) starts a
// copy of the program in a folder of its own that every user can reach, since the build folder
// may be private.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_system.h"

namespace zovida::harness {

// A real temporary folder, removed with everything in it at the end.
class TemporaryFolder {
 public:
  // Made under a fresh random name (there is no mkdtemp on every host).
  TemporaryFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const auto name = "zovida-" + std::to_string(random()) + std::to_string(random());
      const std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
      if (std::filesystem::create_directory(candidate)) {
        std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
        path_ = std::filesystem::canonical(candidate);
        return;
      }
    }
    throw std::runtime_error("cannot make a temporary folder");
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path at(const std::string& name) const { return path_ / name; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(at(name), std::ios::binary) << bytes;
  }
  void makeFolder(const std::string& name) const { std::filesystem::create_directories(at(name)); }
  std::string read(const std::string& name) const {
    std::ifstream file(at(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

 private:
  static constexpr int kAttempts = 100;
  std::filesystem::path path_;
};

// Hands out its bytes in reads whose sizes a chooser picks, given the most a read may take.
class ChunkedStream : public ByteStream {
 public:
  using Chooser = std::function<std::size_t(std::size_t most)>;
  ChunkedStream(std::string_view bytes, Chooser chooser)
      : bytes_(bytes), chooser_(std::move(chooser)) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t most = std::min(size, bytes_.size() - position_);
    if (most == 0) return 0;
    const std::size_t count = chooser_(most);
    bytes_.copy(buffer, count, position_);
    position_ += count;
    return count;
  }
  std::uint64_t length() const override { return bytes_.size(); }

 private:
  std::string bytes_;
  Chooser chooser_;
  std::size_t position_ = 0;
};

// Hands out bytes a few at a time, so lines and CR LF pairs straddle reads.
class TrickleStream : public ChunkedStream {
 public:
  TrickleStream(std::string_view bytes, std::size_t step)
      : ChunkedStream(bytes, [step](std::size_t most) { return std::min(most, step); }) {}
};

// Reads of random sizes, from one byte to all that is asked for.
class RandomChunkStream : public ChunkedStream {
 public:
  RandomChunkStream(std::string_view bytes, std::uint32_t seed)
      : ChunkedStream(bytes, [random = std::mt19937(seed)](std::size_t most) mutable {
          return random() % 2 == 0 ? most : 1 + random() % most;
        }) {}
};

// Up to maxSize random bytes in runs of one byte, so that there are long lines and long
// stretches without a TAB or a CR as well as CR, LF, TAB, NUL, a high byte and (in one file of
// four) Ctrl-Z anywhere.
inline std::string randomControlBytes(std::mt19937& random, std::size_t maxSize) {
  const std::string_view bytesUsed("aB \t;\r\n\r\n\r\n\xe4\0\x1a", 14);
  const std::size_t size = random() % maxSize;
  const std::size_t kinds = bytesUsed.size() - (random() % 4 == 0 ? 0 : 1);
  std::string bytes;
  while (bytes.size() < size) {
    const char byte = bytesUsed[random() % kinds];
    const std::size_t run = random() % 8 == 0 ? random() % 70000 : random() % 40;
    bytes.append(byte == '\x1a' ? 1 : run, byte);
  }
  return bytes;
}

// The control file's reading rule, a byte at a time: up to the first Ctrl-Z, a line ends at a
// CR, and a LF right after it belongs to the CR.
inline std::vector<std::string> linesByThePlainRule(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1a'));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] != '\r') {
      line += bytes[at];
      continue;
    }
    lines.push_back(std::move(line));
    line.clear();
    if (at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Hands out the first goodBytes of another stream, then fails every read (ReadError).
class FailingStream : public ByteStream {
 public:
  FailingStream(std::unique_ptr<ByteStream> stream, std::size_t goodBytes)
      : stream_(std::move(stream)), left_(goodBytes) {}
  std::size_t read(char* buffer, std::size_t size) override {
    if (left_ == 0) throw ReadError("Input/output error");
    const std::size_t got = stream_->read(buffer, std::min(size, left_));
    left_ -= got;
    return got;
  }
  std::uint64_t length() const override { return stream_->length(); }

 private:
  std::unique_ptr<ByteStream> stream_;
  std::size_t left_;
};

// Passes reads through to another stream and runs a change (truncating, extending or rewriting
// the file on disk) just before a chosen read, remembering how many bytes the reader had by then.
class ChangingStream : public ByteStream {
 public:
  // change runs once, just before read number changeBefore (counted from 1).
  ChangingStream(std::unique_ptr<ByteStream> stream, int changeBefore, std::function<void()> change)
      : stream_(std::move(stream)), changeBefore_(changeBefore), change_(std::move(change)) {}

  std::size_t read(char* buffer, std::size_t size) override {
    if (++reads_ == changeBefore_) {
      deliveredBeforeChange_ = delivered_;
      change_();
    }
    const std::size_t got = stream_->read(buffer, size);
    delivered_ += got;
    return got;
  }
  std::uint64_t length() const override { return stream_->length(); }

  bool changed() const { return reads_ >= changeBefore_; }
  std::size_t deliveredBeforeChange() const { return deliveredBeforeChange_; }

 private:
  std::unique_ptr<ByteStream> stream_;
  int changeBefore_;
  std::function<void()> change_;
  int reads_ = 0;
  std::size_t delivered_ = 0;
  std::size_t deliveredBeforeChange_ = 0;
};

// Another file system in which the file whose path ends in name is read through wrap: a
// FailingStream or a ChangingStream around the real one.
class WrappingFileSystem : public FileSystem {
 public:
  using Wrap = std::function<std::unique_ptr<ByteStream>(std::unique_ptr<ByteStream>)>;
  WrappingFileSystem(const FileSystem& inner, std::string name, Wrap wrap)
      : inner_(inner), name_(std::move(name)), wrap_(std::move(wrap)) {}

  SearchResult search(std::string_view name, LookupKind kind) const override {
    return inner_.search(name, kind);
  }
  std::unique_ptr<ByteStream> open(const std::string& path) const override {
    auto stream = inner_.open(path);
    if (!stream || !path.ends_with(name_)) return stream;
    return wrap_(std::move(stream));
  }

 private:
  const FileSystem& inner_;
  std::string name_;
  Wrap wrap_;
};

// A file system in which the file named name fails every read after its first goodBytes.
inline WrappingFileSystem failingAfter(const FileSystem& inner, std::string name,
                                       std::size_t goodBytes) {
  return WrappingFileSystem(inner, std::move(name), [goodBytes](std::unique_ptr<ByteStream> s) {
    return std::make_unique<FailingStream>(std::move(s), goodBytes);
  });
}

// A file system in which the file named name changes just before read number changeBefore.
inline WrappingFileSystem changingAt(const FileSystem& inner, std::string name, int changeBefore,
                                     std::function<void()> change) {
  return WrappingFileSystem(
      inner, std::move(name), [changeBefore, change](std::unique_ptr<ByteStream> s) {
        return std::make_unique<ChangingStream>(std::move(s), changeBefore, change);
      });
}


struct ProgramOutcome {
  int exitCode = -1;  // -1 when the program did not exit by itself
  int signal = 0;     // the signal that ended it, if one did
  std::string output;
  std::string errors;  // its standard error

  std::size_t snapshots() const {
    std::size_t count = 1;
    for (std::size_t at = 0; (at = output.find("\f\n", at)) != std::string::npos; at += 2) ++count;
    return count;
  }
  // The last snapshot of the checker's output.
  std::string finalScreen() const {
    const std::size_t separator = output.rfind("\f\n");
    return separator == std::string::npos ? output : output.substr(separator + 2);
  }
};

// The exit code of a child that could not become the user nobody, or as nobody cannot reach the
// program or the run's folder.
inline constexpr int kCannotRunAsNobody = 125;
// A checker still running after this long is taken to hang.
inline constexpr unsigned kHangSeconds = 120;

// What a program's standard output is. POSIX hosts have every kind; Windows has the pipe and the
// gone pipe (where there is no signal).
enum class ProgramOutput {
  kPipe,             // read by the test
  kFullDevice,       // /dev/full: every write fails with ENOSPC
  kClosed,           // descriptor 1 closed
  kGonePipe,         // a pipe with no reader, SIGPIPE at its default
  kGonePipeIgnored,  // the same with SIGPIPE ignored, as some parents leave it
  kTerminal,         // an 80x25 pseudo-terminal in raw mode (no CR added to line ends)
};

struct ProgramRun {
  std::vector<std::string> command;      // the program and its arguments
  std::string keys;                      // standard input
  bool unprivileged = false;             // run as the user "nobody" (when started as root)
  std::vector<std::string> environment;  // NAME=value settings added to the inherited ones
  bool closedInput = false;              // standard input closed instead of the keys
  ProgramOutput output = ProgramOutput::kPipe;
  // POSIX hosts: the program starts with at most this many descriptors (0 leaves the limit).
  unsigned descriptorLimit = 0;
  // POSIX hosts: the largest file it may write, in bytes (0 leaves the limit).
  long fileSizeLimit = 0;
  // POSIX hosts: signals it starts with blocked, as a parent may leave them.
  std::vector<int> blockedSignals = {};
};

// Runs the program in folder and collects its standard output and error
// (files_test_support_posix.cpp, files_test_support_win32.cpp).
ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run);

}  // namespace zovida::harness
