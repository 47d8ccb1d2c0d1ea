#pragma once
#include "Planes.h"

namespace morvek2::fast {

// Packs one row of n bytes into bits (v != 0) and clears the rest of the row;
// returns the largest byte seen.
unsigned PackRow(Word* dst, const Byte* src, int n);

}  // namespace morvek2::fast
