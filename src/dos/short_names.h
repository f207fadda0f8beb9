// ShortNames: the DOS names that the emulator gives the entries of one host folder, made one
// entry at a time in the order the host lists the folder (the numbering depends on it).
//
// A host name keeps its own form, upper-cased (a-z only), when it is an 8.3 name and no entry
// before it took that DOS name: without one trailing dot it holds no blank, at most eight bytes
// come before its first dot and at most three after it (so "a.b.c" keeps "A.B.C"), and it is not
// "..". Any other name gets a generated name, STEM~N.EXT: blanks are dropped and a-z upper-cased;
// the stem is what comes before the first dot, the extension what follows the last one, cut to
// three bytes; leading dots are set aside when more than three bytes follow the first, and
// otherwise leave the stem empty (".hidden" is "HIDDEN~1", "..two" is "TWO~1", ". a" is "~1.A",
// "..a b" is "~1.AB", ". a.b" is "~1.B"). The stem keeps as many bytes as "~N" leaves of eight
// ("BULLET~9", "BULLE~10", "BULL~100"). N is found as the emulator finds it: by a binary search
// through the names generated so far, in byte order, in which a name P~M.EXT (P up to its first
// "~") counts as equal when it agrees with the stem (at most eight bytes) on as many bytes as P
// has, or as the stem has less the length of "~M" when that is more; the search goes on to the
// right after each equal name, and N is one more than the M of the last equal one it met, or 1.
// So "WELCOM~1" and "WELCOM~2" make "welcome_b" "WELCOM~3", "BULLET~9" and "BULLE~10" make the
// next bulletin "BULLE~11", "A~1.CDE" makes "abc.cdef" "ABC~2.CDE" but leaves "abcdefghij"
// "ABCDEF~1", and "~1" (from "...") makes ".xy.abcd" "XY~2.ABC". As the order of the search is
// not the order of that equality, it can miss a name that would count: after "A~1.CDE" and
// "ABCDEF~1.Y", "a.b.c.d.e.f" is "A~1.F". Generated names are not checked against the names kept,
// so a host name such as "WELCOM~1.TXT" listed before "welcome_message.txt" gives two entries the
// same DOS name, as the emulator shows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "dos/ranked_names.h"

namespace zovida {

class ShortNames {
 public:
  // entries: how many the folder has, or 0 when not known.
  explicit ShortNames(std::size_t entries = 0) { taken_.reserve(entries); }

  // The DOS name of the next entry listed. REQUIRES: hostName is neither "." nor "..".
  std::string next(std::string_view hostName);

 private:
  // A DOS name's bytes, zero-padded, the first in the highest byte: words that sort as the
  // names do. No DOS name made here is longer than 15 bytes (eight, a dot and three, or a stem
  // that "~N" of ten digits has pushed out).
  using Packed = RankedNames::Packed;
  struct PackedHash {
    std::size_t operator()(const Packed& name) const;
  };
  static Packed packed(std::string_view name);
  static std::string unpacked(const Packed& name);

  std::string generated(std::string_view hostName);
  unsigned numberFor(std::string_view stem) const;

  std::unordered_set<Packed, PackedHash> taken_;  // every DOS name given so far
  RankedNames generatedNames_;  // in byte order, for the search of numbers
};

}  // namespace zovida
