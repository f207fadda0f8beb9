/*
 * Answers true without asking the system, so no locale state changes.
 */
#include "base/locale_charset.h"

namespace zovida {

bool localeIsUtf8() { return true; }

}  // namespace zovida
