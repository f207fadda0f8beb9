#include "base/gone_reader.h"

namespace zovida {

bool failedWriteFoundNoReader() { return false; }

}  // namespace zovida
