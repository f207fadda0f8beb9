/*
 * Sets LC_CTYPE from the environment first, because nl_langinfo reports on the locale then in
 * force.
 */
#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "base/locale_charset.h"

namespace zovida {

bool localeIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace zovida
