#pragma once
#include <string>

#include "morvek2/engine/ObjectCatalogue.h"

namespace morvek2 {

// The catalogue's objects that multi-object work treats in a way a student does not
// expect: one of odd height or width (the parallel algorithm works on row and column
// pairs, so it gives other coordinates than the sequential one), or one without a black
// element (its mask lets it match everywhere). The one Russian warning naming them and
// why, or empty when there is none. Files that cannot be read are left to the commands
// that read them, which say so themselves.
std::string ObjectPitfallsWarning(const ObjectCatalogue& catalogue);

}  // namespace morvek2
