// The character set of the user's locale, as the host tells it: whether text for a terminal may
// be UTF-8, or must stay plain, since the bytes of UTF-8 characters would reach an 8-bit
// terminal as C1 control codes. One file per system.
#pragma once

namespace zovida {

// Takes the character type of the locale from the environment (LC_ALL, LC_CTYPE, LANG) and
// returns true iff its character set is UTF-8. Only the character type is taken: number
// formatting never follows the locale. On Windows always true: the console is put into UTF-8.
bool localeIsUtf8();

}  // namespace zovida
