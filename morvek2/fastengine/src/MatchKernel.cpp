#include "MatchKernel.h"

#include <algorithm>

namespace morvek2::fast {

namespace {

// acc &= AND over the listed elements of (shifted row ^ inv); returns whether
// any position survives.
MORVEK2_DISPATCH
bool Accumulate(Word* __restrict acc, const Word (*__restrict shifted)[kWords], const short* cols,
                const Word* invs, int n)
{
    Word a[kWords];
    for (int w = 0; w < kWords; ++w)
        a[w] = acc[w];
    for (int e = 0; e < n; ++e) {
        const Word* s = shifted[cols[e]];
        const Word inv = invs[e];
        for (int w = 0; w < kWords; ++w)
            a[w] &= s[w] ^ inv;
    }
    Word any = 0;
    for (int w = 0; w < kWords; ++w) {
        acc[w] = a[w];
        any |= a[w];
    }
    return any != 0;
}

// dst := src moved towards higher positions by n bits (0 <= n < 3 * 64);
// src has three zero words in front of it.
MORVEK2_DISPATCH
void ShiftUpFar(Word* __restrict dst, const Word* __restrict src, int n)
{
    const Word* from = src - (n >> 6);
    const int b = n & 63;
    // (x >> 1) >> (63 - b) is x >> (64 - b), and 0 for b = 0.
    for (int w = 0; w < kWords; ++w)
        dst[w] = (from[w] << b) | ((from[w - 1] >> 1) >> (63 - b));
}

}  // namespace

void MatchBlock(const Plane& frame, int rows, int cols, const ProcessorState& st, int r0, int nr, int nc,
                Plane& out, Plane* partial, MatchWorkspace& ws)
{
    const int lastOut = std::min(rows + 1, kPlaneRows - 1);
    for (int i = 0; i <= lastOut; ++i)
        ClearRow(out.row[i]);
    if (partial != nullptr)
        for (int i = 0; i <= lastOut; ++i)
            ClearRow(partial->row[i]);
    if (nr <= 0 || nc <= 0 || rows <= 0 || cols <= 0)
        return;
    if (partial != nullptr && nr < 4)
        partial = nullptr;

    for (int r = 0; r < nr; ++r) {
        int n = 0;
        for (int k = 0; k < nc; ++k) {
            if (st.m_mask[r0 + r][k] != 0)
                continue;
            ws.elemCol[r][n] = static_cast<short>(k);
            ws.elemInv[r][n] = st.m_object[r0 + r][k] != 0 ? 0 : ~Word{0};
            ++n;
        }
        ws.elemCount[r] = n;
    }

    Word valid[kWords];
    RangeMask(valid, nc - 1, cols);
    const bool anyValid = !RowZero(valid);
    // Rows that must be followed: the frame's, and two more for the partial match.
    const int lastTracked = partial != nullptr ? rows + 1 : rows - 1;

    for (int k = 0; k < nc; ++k)
        ws.stamp[k] = 0;
    ws.clock = 0;

    for (int y = 0; y < rows; ++y) {
        ++ws.clock;
        Word padded[kWords + 3] = {};
        CopyRow(padded + 3, frame.row[y]);
        const Word* src = padded + 3;
        const int fresh = y + nr - 1;
        if (fresh <= lastTracked) {
            CopyRow(ws.acc[fresh % nr], valid);
            ws.alive[fresh % nr] = anyValid;
        }
        for (int r = 0; r < nr; ++r) {
            const int i = y + nr - 1 - r;
            if (i < nr - 1)
                break;
            if (i > lastTracked)
                continue;
            if (i >= rows && (partial == nullptr || r >= nr - 2))
                continue;
            const int slot = i % nr;
            const int n = ws.elemCount[r];
            if (!ws.alive[slot] || n == 0)
                continue;
            for (int e = 0; e < n; ++e) {
                const int k = ws.elemCol[r][e];
                if (ws.stamp[k] != ws.clock) {
                    ShiftUpFar(ws.shifted[k], src, nc - 1 - k);
                    ws.stamp[k] = ws.clock;
                }
            }
            ws.alive[slot] = Accumulate(ws.acc[slot], ws.shifted, ws.elemCol[r], ws.elemInv[r], n);
        }
        if (partial != nullptr && y >= nr - 3)
            CopyRow(partial->row[y], ws.acc[(y + 2) % nr]);
        if (y >= nr - 1)
            CopyRow(out.row[y], ws.acc[y % nr]);
    }
}

}  // namespace morvek2::fast
