// Test support: a real temporary folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace zovida::harness {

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
  std::string read(const std::string& name) const {
    std::ifstream file(at(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

 private:
  static constexpr int kAttempts = 100;
  std::filesystem::path path_;
};

}  // namespace zovida::harness
