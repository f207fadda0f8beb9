#include "hostcfg/config_bytes.h"

namespace zovida {

void ConfigByteReader::read(std::size_t count, std::string& bytes) {
  bytes.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    const std::size_t got = stream_->read(bytes.data() + filled, count - filled);
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
}

}  // namespace zovida
