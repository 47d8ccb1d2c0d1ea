#pragma once
#include "Planes.h"

namespace morvek2::fast {

// Scratch space of the block match, allocated once with the engine.
struct MatchWorkspace {
    Word acc[kObjectStore][kWords];
    bool alive[kObjectStore];
    Word shifted[kObjectStore][kWords];
    unsigned stamp[kObjectStore];
    unsigned clock;
    short elemCol[kObjectStore][kObjectStore];
    Word elemInv[kObjectStore][kObjectStore];
    int elemCount[kObjectStore];
    // Object rows alike (the same compared elements with the same values).
    Word rowHash[kObjectStore];
    int classRep[kObjectStore];
    int classSize[kObjectStore];
    short classMembers[kObjectStore][kObjectStore];
};

// Match of a block of the object (rows r0 .. r0 + nr - 1, columns 0 .. nc - 1,
// elements with mask 0 compared as v != 0 against x != 0) with the frame:
// out(i, j) = 1 when the block with its bottom-right element at (i, j) lies in
// the rows x cols frame and every compared element agrees. Rows rows and
// rows + 1 of out are cleared. When partial is given (nr >= 4), partial(i, j)
// is the same match of the block's first nr - 2 rows.
void MatchBlock(const Plane& frame, int rows, int cols, const ProcessorState& st, int r0, int nr, int nc,
                Plane& out, Plane* partial, MatchWorkspace& ws);

}  // namespace morvek2::fast
