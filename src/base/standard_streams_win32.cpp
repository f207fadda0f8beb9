/*
 * Puts the three C streams into binary mode by changing the mode of their underlying descriptors.
 */
#include "base/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace zovida {

bool makeStandardStreamsBinary() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  return true;
}

}  // namespace zovida
