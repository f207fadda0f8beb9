// The control-file reader on a real file that changes between two reads: it reads the bytes the
// file held when each read was made, and ends where the file ends at that time. Bytes already
// read stay read; nothing is read twice or skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run/control_file_reader.h"
#include "files/file_stream.h"
#include "files/files_test_support.h"
#include "files/memory_file_system.h"

namespace zovida {
namespace {

namespace fs = std::filesystem;
using harness::ChangingStream;
using Lines = std::vector<std::string>;

Lines readAll(ControlFileReader& reader) {
  Lines lines;
  while (!reader.atEnd()) {
    lines.emplace_back(reader.readLine());
  }
  return lines;
}

Lines linesOf(const std::string& bytes) {
  ControlFileReader reader(std::make_unique<MemoryByteStream>(bytes));
  return readAll(reader);
}

// 200,000 bytes: lines of 12 bytes, numbered.
std::string numberedLines() {
  std::string bytes;
  for (int i = 0; bytes.size() < 200000; ++i) {
    const std::string number = std::to_string(100000 + i);
    bytes += "LINE " + number.substr(1) + "\r\n";
  }
  bytes.resize(200000);
  return bytes;
}

void overwrite(const fs::path& path, std::size_t offset, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(ControlFileChanging, ReadsTheFileAsItStandsAtEachRead) {
  const std::string original = numberedLines();
  const std::string rewritten = std::string(original.size(), 'z');
  const std::string appended = "APPENDED 1\r\nAPPENDED 2";
  // expected: the bytes the reader sees, given how many it had before the change.
  const struct {
    std::string what;
    std::function<void(const fs::path&)> change;
    std::function<std::string(std::size_t delivered)> expected;
  } cases[] = {
      {"shrinks past what was read", [](const fs::path& at) { fs::resize_file(at, 100000); },
       [&](std::size_t delivered) {
         return original.substr(0, std::max<std::size_t>(100000, delivered));
       }},
      {"shrinks below what was read", [](const fs::path& at) { fs::resize_file(at, 10); },
       [&](std::size_t delivered) {
         return original.substr(0, std::max<std::size_t>(10, delivered));
       }},
      {"empties", [](const fs::path& at) { fs::resize_file(at, 0); },
       [&](std::size_t delivered) { return original.substr(0, delivered); }},
      {"grows",
       [&](const fs::path& at) { std::ofstream(at, std::ios::app | std::ios::binary) << appended; },
       [&](std::size_t) { return original + appended; }},
      {"is rewritten in place", [&](const fs::path& at) { overwrite(at, 0, rewritten); },
       [&](std::size_t delivered) {
         return original.substr(0, delivered) + rewritten.substr(delivered);
       }},
  };
  for (const auto& c : cases) {
    harness::TemporaryFolder folder;
    const fs::path path = folder.at("zib.ctl");
    folder.write("zib.ctl", original);
    auto stream = std::make_unique<ChangingStream>(openRegularFile(path.string()), 2,
                                                   [&] { c.change(path); });
    const ChangingStream& changing = *stream;
    ControlFileReader reader(std::move(stream));  // owns the stream: keeps it alive
    const Lines lines = readAll(reader);
    ASSERT_TRUE(changing.changed()) << c.what;
    EXPECT_EQ(lines, linesOf(c.expected(changing.deliveredBeforeChange()))) << c.what;
  }
}

}  // namespace
}  // namespace zovida
