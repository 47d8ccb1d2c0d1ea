#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace morvek2 {

// morvek2-find [--sequential] [--literal] [--json] FRAME OBJECT [MASK]: one
// "x y" line per occurrence (column and row of the object's last element,
// from 1). morvek2-find --catalogue LIST [--objects N] [--sequential] [--json]
// FRAME: each list object's name and localizations from the multi-object run.
// Exit status 0 after a run, 1 for a frame, object or mask that cannot be
// read, 2 for refused sizes (also a frame over 1000 x 1000) and for a list,
// a list object or an object count that cannot be used, 3 for a wrong
// command line; after an error nothing goes to out.
int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace morvek2
