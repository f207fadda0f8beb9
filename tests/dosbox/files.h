// Whole files in and out, for the differential's batch, configuration and answers.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zovida::differential {

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

// The file's bytes; nothing when it is missing.
inline std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace zovida::differential
