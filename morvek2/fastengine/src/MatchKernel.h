#pragma once
#include "Planes.h"

namespace morvek2::fast {

// One compared element of the direct match: the byte where its frame word
// lies from the window's top frame row, the bits (0 .. 7) it moves up beyond
// whole bytes, all ones if it wants 0.
struct DirectElement {
    int offset;
    int bits;
    Word inv;
};

// Bytes the direct match may read in front of a frame plane's first row.
inline constexpr int kFrameLead = 64;

// Scratch space of the block match, allocated once with the engine.
struct MatchWorkspace {
    DirectElement direct[kObjectStore * kObjectStore];
    // The block the elements above were made from, to make them again only
    // when it changes.
    struct {
        bool valid = false;
        int r0, nr, nc, count;
        bool onesRare;
        Byte object[kObjectStore][kObjectStore];
        Byte mask[kObjectStore][kObjectStore];
    } directSource;
    // The block's rows as bits, for a position checked whole: its ones, and
    // the elements it compares.
    Word blockOnes[kObjectStore][2];
    Word blockCompared[kObjectStore][2];
    Word acc[kObjectStore][kWords];
    // Bit w set while word w of acc may still hold a candidate.
    unsigned live[kObjectStore];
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
    bool rowShared[kObjectStore];  // the row's class has other members
};

// The object and mask elements a match compares (rows and columns from 0).
struct BlockSource {
    const Byte (*object)[kObjectStore];
    const Byte (*mask)[kObjectStore];
};

// Match of a block of the object (rows r0 .. r0 + nr - 1, columns 0 .. nc - 1,
// elements with mask 0 compared as v != 0 against x != 0) with the frame:
// out(i, j) = 1 when the block with its bottom-right element at (i, j) lies in
// the rows x cols frame and every compared element agrees. Rows rows and
// rows + 1 of out are cleared. With onesFirst the object's ones are compared
// before its zeros in each row, which ends words sooner on sparse frames; the
// result does not depend on it.
void MatchBlock(const Plane& frame, int rows, int cols, BlockSource obj, int r0, int nr, int nc, Plane& out,
                MatchWorkspace& ws, bool onesFirst);

// The same match position by position: every output word group checks the
// elements (those that want the frame's rarer value first, and among them
// those whose frame word is a whole number of bytes away, which cost one read)
// until none of its candidates is left. frame must have kFrameLead readable
// bytes in front of it. Returns false, having written nothing, when the words
// live so long that the row-by-row match above costs less.
bool MatchDirect(const Plane& frame, int rows, int cols, BlockSource obj, int r0, int nr, int nc, Plane& out,
                 MatchWorkspace& ws, bool onesRare);

// Which of the vector widths the kernel runs on this processor: 16, 32 or 64 bytes.
int KernelVectorBytes();

}  // namespace morvek2::fast
