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
// ("BULLET~9", "BULLE~10", "BULL~100"), and N is one more than the highest number of the earlier
// generated names that count for this stem: those whose bytes before their first "~" begin the
// stem and that are at least as long as the stem cut to eight, extension aside. So after
// "BULLET~1" to "BULLE~10", "bullexyz" is "BULLE~11"; after "AB~1", "a bc" is "ABC~2" but
// "abxxxxxxxx" is "ABXXXX~1"; and after "AB~CDE~1", "abxyzuvwq" is "ABXYZU~2". A name whose stem
// begins with "~" counts for no other: the emulator counts it only now and then. Generated names
// are not checked against the names kept, so a host name such as "WELCOM~1.TXT" listed before
// "welcome_message.txt" gives two entries the same DOS name, as the emulator shows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zovida {

class ShortNames {
 public:
  // entries: how many the folder has, or 0 when not known.
  explicit ShortNames(std::size_t entries = 0) { taken_.reserve(entries); }

  // The DOS name of the next entry listed. REQUIRES: hostName is neither "." nor "..".
  std::string next(std::string_view hostName);

 private:
  // A DOS name's bytes, zero-padded: no DOS name made here is longer than 15 bytes (eight, a
  // dot and three, or a stem that "~N" of ten digits has pushed out).
  using Packed = std::array<std::uint64_t, 2>;
  struct PackedHash {
    std::size_t operator()(const Packed& name) const;
  };
  static Packed packed(std::string_view name);

  std::string generated(std::string_view hostName);

  std::unordered_set<Packed, PackedHash> taken_;  // every DOS name given so far
  // Names longer than eight bytes (a number of eight digits and more) count as nine.
  static constexpr std::size_t kLongestCounted = 9;
  // The highest number of the generated names by what they show before their first "~" and by
  // their length without the extension ("BULLE", 8 for "BULLE~12").
  std::unordered_map<std::string, std::array<unsigned, kLongestCounted + 1>> highestByStart_;
};

}  // namespace zovida
