#include "MatchKernel.h"

#include <algorithm>
#include <cstring>

namespace morvek2::fast {

namespace {

#if defined(__GNUC__)
#define MORVEK2_INLINE __attribute__((always_inline)) inline

// The two inner loops, written once for registers of VB bytes and compiled
// for three widths: 16 bytes everywhere, 32 and 64 where the processor has
// them (chosen once at run time). A row of kWords words is kWords * 8 / VB
// registers; no vector crosses a call.
typedef Word Vec16 __attribute__((vector_size(16)));
typedef Word Vec32 __attribute__((vector_size(32)));
typedef Word Vec64 __attribute__((vector_size(64)));
template <int VB>
struct VecOf;
template <>
struct VecOf<16> {
    using type = Vec16;
};
template <>
struct VecOf<32> {
    using type = Vec32;
};
template <>
struct VecOf<64> {
    using type = Vec64;
};
template <int VB>
using Vec = typename VecOf<VB>::type;

// acc &= AND over the listed elements of (shifted row ^ inv); returns whether
// any position survives.
template <int VB>
MORVEK2_INLINE bool AccumulateBody(Word* __restrict acc,
                                                          const Word (*__restrict shifted)[kWords],
                                                          const short* cols, const Word* invs, int n)
{
    constexpr int kLanes = VB / 8;
    constexpr int kVecs = kWords / kLanes;
    Vec<VB> a[kVecs];
    for (int v = 0; v < kVecs; ++v)
        std::memcpy(&a[v], acc + v * kLanes, VB);
    for (int e = 0; e < n; ++e) {
        const Word* s = shifted[cols[e]];
        const Word inv = invs[e];
        for (int v = 0; v < kVecs; ++v) {
            Vec<VB> x;
            std::memcpy(&x, s + v * kLanes, VB);
            a[v] &= x ^ inv;
        }
    }
    Vec<VB> any = a[0];
    for (int v = 0; v < kVecs; ++v) {
        std::memcpy(acc + v * kLanes, &a[v], VB);
        any |= a[v];
    }
    Word r = 0;
    for (int l = 0; l < kLanes; ++l)
        r |= any[l];
    return r != 0;
}

// dst := src moved towards higher positions by n bits (0 <= n < 3 * 64);
// src has three zero words in front of it.
template <int VB>
MORVEK2_INLINE void ShiftBody(Word* __restrict dst, const Word* __restrict src, int n)
{
    constexpr int kLanes = VB / 8;
    const Word* from = src - (n >> 6);
    const int b = n & 63;
    // (x >> 1) >> (63 - b) is x >> (64 - b), and 0 for b = 0.
    for (int w = 0; w < kWords; w += kLanes) {
        Vec<VB> here, below;
        std::memcpy(&here, from + w, VB);
        std::memcpy(&below, from + w - 1, VB);
        const Vec<VB> v = (here << b) | ((below >> 1) >> (63 - b));
        std::memcpy(dst + w, &v, VB);
    }
}

#else
// Without vector types: plain words, for compilers other than GCC and Clang.
template <int VB>
inline bool AccumulateBody(Word* acc, const Word (*shifted)[kWords], const short* cols, const Word* invs, int n)
{
    Word any = 0;
    for (int w = 0; w < kWords; ++w) {
        Word a = acc[w];
        for (int e = 0; e < n; ++e)
            a &= shifted[cols[e]][w] ^ invs[e];
        acc[w] = a;
        any |= a;
    }
    return any != 0;
}

template <int VB>
inline void ShiftBody(Word* dst, const Word* src, int n)
{
    const Word* from = src - (n >> 6);
    const int b = n & 63;
    for (int w = 0; w < kWords; ++w)
        dst[w] = (from[w] << b) | ((from[w - 1] >> 1) >> (63 - b));
}
#endif

using AccumulateFn = bool (*)(Word*, const Word (*)[kWords], const short*, const Word*, int);
using ShiftFn = void (*)(Word*, const Word*, int);

bool AccumulatePlain(Word* acc, const Word (*shifted)[kWords], const short* cols, const Word* invs, int n)
{
    return AccumulateBody<16>(acc, shifted, cols, invs, n);
}
void ShiftPlain(Word* dst, const Word* src, int n) { ShiftBody<16>(dst, src, n); }

#if defined(MORVEK2_WIDE_VECTORS)
__attribute__((target("avx2"))) bool AccumulateAvx2(Word* acc, const Word (*shifted)[kWords], const short* cols,
                                                    const Word* invs, int n)
{
    return AccumulateBody<32>(acc, shifted, cols, invs, n);
}
__attribute__((target("avx2"))) void ShiftAvx2(Word* dst, const Word* src, int n) { ShiftBody<32>(dst, src, n); }
__attribute__((target("avx512f"))) bool AccumulateAvx512(Word* acc, const Word (*shifted)[kWords],
                                                         const short* cols, const Word* invs, int n)
{
    return AccumulateBody<64>(acc, shifted, cols, invs, n);
}
__attribute__((target("avx512f"))) void ShiftAvx512(Word* dst, const Word* src, int n)
{
    ShiftBody<64>(dst, src, n);
}
#endif

struct Kernels {
    AccumulateFn accumulate = AccumulatePlain;
    ShiftFn shift = ShiftPlain;
    Kernels()
    {
#if defined(MORVEK2_WIDE_VECTORS)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f")) {
            accumulate = AccumulateAvx512;
            shift = ShiftAvx512;
        } else if (__builtin_cpu_supports("avx2")) {
            accumulate = AccumulateAvx2;
            shift = ShiftAvx2;
        }
#endif
    }
};

const Kernels& Pick()
{
    static const Kernels kernels;
    return kernels;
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
    // Object rows alike (same compared elements, same values) match alike:
    // their row match is worked out once per frame row.
    int reps = 0;
    for (int r = 0; r < nr; ++r) {
        Word h = 1469598103934665603ULL;
        for (int e = 0; e < ws.elemCount[r]; ++e)
            h = (h ^ (static_cast<Word>(ws.elemCol[r][e]) * 2 + (ws.elemInv[r][e] & 1))) * 1099511628211ULL;
        ws.rowHash[r] = h;
        int same = -1;
        for (int c = 0; c < reps && same < 0; ++c) {
            const int q = ws.classRep[c];
            if (ws.rowHash[q] == h && ws.elemCount[q] == ws.elemCount[r] &&
                std::equal(ws.elemCol[q], ws.elemCol[q] + ws.elemCount[q], ws.elemCol[r]) &&
                std::equal(ws.elemInv[q], ws.elemInv[q] + ws.elemCount[q], ws.elemInv[r]))
                same = c;
        }
        if (same < 0) {
            same = reps++;
            ws.classRep[same] = r;
            ws.classSize[same] = 0;
        }
        ws.classMembers[same][ws.classSize[same]++] = static_cast<short>(r);
    }

    const Kernels& kernels = Pick();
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
        // The output rows that object row r, met in this frame row, still
        // has to be checked against.
        auto consumer = [&](int r) {
            const int i = y + nr - 1 - r;
            if (i < nr - 1 || i > lastTracked || (i >= rows && (partial == nullptr || r >= nr - 2)))
                return -1;
            return ws.alive[i % nr] ? i % nr : -1;
        };
        for (int c = 0; c < reps; ++c) {
            const int r = ws.classRep[c];
            const int n = ws.elemCount[r];
            if (n == 0 || r > y)
                continue;
            int slots[kObjectStore];
            int count = 0;
            for (int m = 0; m < ws.classSize[c]; ++m) {
                const int slot = consumer(ws.classMembers[c][m]);
                if (slot >= 0)
                    slots[count++] = slot;
            }
            if (count == 0)
                continue;
            for (int e = 0; e < n; ++e) {
                const int k = ws.elemCol[r][e];
                if (ws.stamp[k] != ws.clock) {
                    kernels.shift(ws.shifted[k], src, nc - 1 - k);
                    ws.stamp[k] = ws.clock;
                }
            }
            if (count == 1) {
                ws.alive[slots[0]] = kernels.accumulate(ws.acc[slots[0]], ws.shifted, ws.elemCol[r], ws.elemInv[r], n);
                continue;
            }
            Word match[kWords];
            for (Word& w : match)
                w = ~Word{0};
            kernels.accumulate(match, ws.shifted, ws.elemCol[r], ws.elemInv[r], n);
            for (int m = 0; m < count; ++m) {
                Word any = 0;
                for (int w = 0; w < kWords; ++w) {
                    ws.acc[slots[m]][w] &= match[w];
                    any |= ws.acc[slots[m]][w];
                }
                ws.alive[slots[m]] = any != 0;
            }
        }
        if (partial != nullptr && y >= nr - 3)
            CopyRow(partial->row[y], ws.acc[(y + 2) % nr]);
        if (y >= nr - 1)
            CopyRow(out.row[y], ws.acc[y % nr]);
    }
}

}  // namespace morvek2::fast
