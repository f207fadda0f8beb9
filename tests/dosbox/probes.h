// Probes: names given to the emulator's IF EXIST and, in a control file, to the lint, built from
// a listed tree: each folder's host names as they are (the long forms) and through the host's
// folder names, the DOS names DIR lists in any case, those cut and extended past 8.3, with a
// trailing dot, and turned into wildcards with "*" and "?" in either field.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "listing.h"

namespace zovida::differential {

struct Probe {
  std::string name;  // as DOS is given it: "C:\LONGFO~1\WELCOM~1.TXT"
  std::string kind;  // how it was made, for the list of departures
};

// Every distinct probe of the folders, in a random order of making but never the same twice.
std::vector<Probe> buildProbes(const std::vector<ListedFolder>& folders, std::mt19937& random);

// Returns true iff name holds only letters, digits, "_" and "-" besides its drive, its
// backslashes and its dots.
bool isPlain(const std::string& name);

}  // namespace zovida::differential
