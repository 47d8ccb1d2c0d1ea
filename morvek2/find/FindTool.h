#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace morvek2 {

// morvek2-find [--sequential] [--literal] FRAME OBJECT [MASK]: one "x y" line per
// occurrence (column and row of the object's last element, from 1). Exit
// status 0 after a run, 1 for a file that cannot be read, 2 for sizes the
// size check refuses, 3 for a wrong command line.
int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace morvek2
