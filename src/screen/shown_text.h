// How the lint's text reaches its reader. Into files and pipes everything is written as UTF-8
// (code-page-437 text through the glyph table) and file names keep their bytes, so the paths
// still open. A terminal is never sent a C0, DEL or C1 code, raw or encoded in UTF-8: glyphs in
// a locale that is not UTF-8 become ASCII look-alikes (the bytes of a UTF-8 glyph would be C1
// codes there), and such codes in a file name are shown as \xNN.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

struct Destination {
  bool terminal = false;  // the text goes to a terminal
  bool utf8 = true;       // the terminal's locale is UTF-8 (ignored off a terminal)

  bool asciiOnly() const { return terminal && !utf8; }
};

// Appends code-page-437 bytes (messages and lines of a control file) to out as the destination
// shows them: one glyph per byte.
void appendShownGlyphs(std::string_view bytes, Destination destination, std::string& out);

// A host file name (or a message quoting one) as the destination shows it. On a terminal every
// byte that is a C0, DEL or C1 code, part of the UTF-8 encoding of one, or (in a UTF-8 locale)
// not part of valid UTF-8, is shown as \xNN; everything else keeps its bytes.
std::string shownFileName(std::string_view name, Destination destination);

}  // namespace zovida
