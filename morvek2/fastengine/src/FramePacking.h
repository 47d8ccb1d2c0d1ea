#pragma once
#include "Planes.h"

namespace morvek2::fast {

// Packs one row of n bytes into bits and clears the rest of the row; returns
// whether every byte is 0 or 1. Only then is the row's bit j the test v != 0
// (it is the byte's lowest bit), which is all a caller may rely on.
bool PackRow(Word* dst, const Byte* src, int n);

}  // namespace morvek2::fast
