#include "screen/ascii.h"

namespace zovida {
namespace {

// "_" marks a byte with no look-alike: it is shown as "?".
// Bytes 0 to 31 (the PC symbols shown for control codes; 0 shows as a blank).
constexpr std::string_view kControlLookAlikes = " ______*#o#____*><|!__-|^v><_-^v";
// Bytes 128 to 255.
constexpr std::string_view kHighLookAlikes =
    "CueaaaaceeeiiiAAEaAooouuyOUcLY_f"   // 128-159: accented letters, currency
    "aiounNao_--__!<>###|++++++|+++++"   // 160-191: letters, marks, shades, box drawing
    "++++-++++++++=+++++++++++++#####"   // 192-223: box drawing, blocks
    "________________=+><__/~o.._n2# ";  // 224-255: Greek letters and signs
static_assert(kControlLookAlikes.size() == 32 && kHighLookAlikes.size() == 128);

}  // namespace

char asciiLookAlike(unsigned char byte) {
  if (byte >= 32 && byte < 127) return static_cast<char>(byte);
  const char shown = byte < 32     ? kControlLookAlikes[byte]
                     : byte == 127 ? '_'
                                   : kHighLookAlikes[byte - 128];
  return shown == '_' ? '?' : shown;
}

std::string toAsciiLookAlikes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes) text += asciiLookAlike(static_cast<unsigned char>(byte));
  return text;
}

}  // namespace zovida
