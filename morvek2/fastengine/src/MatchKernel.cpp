#include "MatchKernel.h"

#include <algorithm>
#include <bit>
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
MORVEK2_INLINE bool AccumulateBody(Word* __restrict acc, const Word (*__restrict shifted)[kWords], const short* cols,
                                   const Word* invs, int n)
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

// acc[slot] &= match for each listed slot; a slot left without a candidate
// gets live 0, the others keep only the words still live in the match.
template <int VB>
MORVEK2_INLINE void AndSlotsBody(Word (*__restrict acc)[kWords], unsigned* __restrict live, const int* slots, int count,
                                 const Word* __restrict match, unsigned matchLive)
{
    constexpr int kLanes = VB / 8;
    constexpr int kVecs = kWords / kLanes;
    Vec<VB> m[kVecs];
    for (int v = 0; v < kVecs; ++v)
        std::memcpy(&m[v], match + v * kLanes, VB);
    for (int s = 0; s < count; ++s) {
        Word* a = acc[slots[s]];
        Vec<VB> any = {};
        for (int v = 0; v < kVecs; ++v) {
            Vec<VB> x;
            std::memcpy(&x, a + v * kLanes, VB);
            x &= m[v];
            std::memcpy(a + v * kLanes, &x, VB);
            any |= x;
        }
        Word r = 0;
        for (int l = 0; l < kLanes; ++l)
            r |= any[l];
        live[slots[s]] = r == 0 ? 0 : live[slots[s]] & matchLive;
    }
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
inline void AndSlotsBody(Word (*acc)[kWords], unsigned* live, const int* slots, int count, const Word* match,
                         unsigned matchLive)
{
    for (int s = 0; s < count; ++s) {
        Word* a = acc[slots[s]];
        Word any = 0;
        for (int w = 0; w < kWords; ++w) {
            a[w] &= match[w];
            any |= a[w];
        }
        live[slots[s]] = any == 0 ? 0 : live[slots[s]] & matchLive;
    }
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
using AndSlotsFn = void (*)(Word (*)[kWords], unsigned*, const int*, int, const Word*, unsigned);

bool AccumulatePlain(Word* acc, const Word (*shifted)[kWords], const short* cols, const Word* invs, int n)
{
    return AccumulateBody<16>(acc, shifted, cols, invs, n);
}
void ShiftPlain(Word* dst, const Word* src, int n) { ShiftBody<16>(dst, src, n); }
void AndSlotsPlain(Word (*acc)[kWords], unsigned* live, const int* slots, int count, const Word* match,
                   unsigned matchLive)
{
    AndSlotsBody<16>(acc, live, slots, count, match, matchLive);
}

#if defined(MORVEK2_WIDE_VECTORS)
__attribute__((target("avx2"))) bool AccumulateAvx2(Word* acc, const Word (*shifted)[kWords], const short* cols,
                                                    const Word* invs, int n)
{
    return AccumulateBody<32>(acc, shifted, cols, invs, n);
}
__attribute__((target("avx2"))) void ShiftAvx2(Word* dst, const Word* src, int n) { ShiftBody<32>(dst, src, n); }
__attribute__((target("avx2"))) void AndSlotsAvx2(Word (*acc)[kWords], unsigned* live, const int* slots, int count,
                                                  const Word* match, unsigned matchLive)
{
    AndSlotsBody<32>(acc, live, slots, count, match, matchLive);
}
__attribute__((target("avx512f"))) bool AccumulateAvx512(Word* acc, const Word (*shifted)[kWords], const short* cols,
                                                         const Word* invs, int n)
{
    return AccumulateBody<64>(acc, shifted, cols, invs, n);
}
__attribute__((target("avx512f"))) void ShiftAvx512(Word* dst, const Word* src, int n) { ShiftBody<64>(dst, src, n); }
__attribute__((target("avx512f"))) void AndSlotsAvx512(Word (*acc)[kWords], unsigned* live, const int* slots, int count,
                                                       const Word* match, unsigned matchLive)
{
    AndSlotsBody<64>(acc, live, slots, count, match, matchLive);
}
#endif

struct Kernels {
    AccumulateFn accumulate = AccumulatePlain;
    ShiftFn shift = ShiftPlain;
    AndSlotsFn andSlots = AndSlotsPlain;
    int bytes = 16;
    Kernels()
    {
#if defined(MORVEK2_WIDE_VECTORS)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f")) {
            accumulate = AccumulateAvx512;
            shift = ShiftAvx512;
            andSlots = AndSlotsAvx512;
            bytes = 64;
        } else if (__builtin_cpu_supports("avx2")) {
            accumulate = AccumulateAvx2;
            shift = ShiftAvx2;
            andSlots = AndSlotsAvx2;
            bytes = 32;
        }
#endif
    }
};

const Kernels& Pick()
{
    static const Kernels kernels;
    return kernels;
}

// Word w of src moved towards higher positions by n bits (0 <= n < 3 * 64);
// src has three zero words in front of it.
inline Word ShiftedWord(const Word* src, int w, int n)
{
    const Word* from = src - (n >> 6);
    const int b = n & 63;
    return (from[w] << b) | ((from[w - 1] >> 1) >> (63 - b));
}

inline unsigned LiveWords(const Word* acc)
{
    unsigned m = 0;
    for (int w = 0; w < kWords; ++w)
        m |= static_cast<unsigned>(acc[w] != 0) << w;
    return m;
}

// Below this many live words a row goes word by word, each word ending at the
// element that leaves it without a candidate.
constexpr int kSparseWords = 4;
inline bool MoreThanSparse(unsigned live)
{
    for (int k = 0; k < kSparseWords; ++k)
        live &= live - 1;
    return live != 0;
}

// Elements compared over the whole row before the first look at which words
// live (on random frames most words have died by then), and between later looks.
constexpr int kFirstChunk = 8;
constexpr int kChunk = 4;

// One frame row, already padded, and the shifted copies of it made so far.
struct FrameRow {
    const Word* src;
    int base;  // nc - 1: element column k is src moved by base - k
    MatchWorkspace& ws;
    const Kernels& kernels;
    // First looks at a slot's words in this row, and those that found a word dead.
    int looks = 0;
    int deaths = 0;

    const Word (*Shifted(const short* cols, int n))[kWords]
    {
        for (int e = 0; e < n; ++e) {
            const int k = cols[e];
            if (ws.stamp[k] != ws.clock) {
                kernels.shift(ws.shifted[k], src, base - k);
                ws.stamp[k] = ws.clock;
            }
        }
        return ws.shifted;
    }
};

// acc &= the match of n elements against the row; returns a superset of the
// words still live. A first chunk over the whole row, then the rest at once
// if no word died in it, else small chunks until few words are left, which go
// word by word, each ending at the element that leaves it without a candidate.
unsigned Narrow(FrameRow& row, Word* acc, unsigned live, const short* cols, const Word* invs, int n)
{
    int e = 0;
    int chunk = kFirstChunk;
    while (e < n && MoreThanSparse(live)) {
        const int m = std::min(n - e, chunk);
        const bool any = row.kernels.accumulate(acc, row.Shifted(cols + e, m), cols + e, invs + e, m);
        const bool first = e == 0;
        e += m;
        if (first)
            ++row.looks;
        if (!any) {
            row.deaths += first ? 1 : 0;
            return 0;
        }
        if (e == n)
            return live;
        const unsigned now = LiveWords(acc);
        if (first && now != live)
            ++row.deaths;
        chunk = now == live ? n - e : kChunk;
        live = now;
    }
    if (e == n)
        return live;
    for (unsigned left = live; left != 0; left &= left - 1) {
        const int w = std::countr_zero(left);
        Word a = acc[w];
        for (int t = e; t < n && a != 0; ++t)
            a &= ShiftedWord(row.src, w, row.base - cols[t]) ^ invs[t];
        acc[w] = a;
        if (a == 0)
            live &= ~(1U << w);
    }
    return live;
}

// The whole row at once, while few slots lose words early: a blank frame,
// where every position stays a candidate, pays nothing for the looks.
unsigned NarrowDense(FrameRow& row, Word* acc, unsigned live, const short* cols, const Word* invs, int n)
{
    ++row.looks;
    if (row.kernels.accumulate(acc, row.Shifted(cols, n), cols, invs, n))
        return live;
    ++row.deaths;
    return 0;
}

}  // namespace

int KernelVectorBytes() { return Pick().bytes; }

void MatchBlock(const Plane& frame, int rows, int cols, BlockSource obj, int r0, int nr, int nc, Plane& out,
                MatchWorkspace& ws, bool onesFirst)
{
    const int lastOut = std::min(rows + 1, kPlaneRows - 1);
    if (nr <= 0 || nc <= 0 || rows <= 0 || cols <= 0 || nr > rows) {
        for (int i = 0; i <= lastOut; ++i)
            ClearRow(out.row[i]);
        return;
    }
    // Rows nr - 1 .. rows - 1 are written whole by either match.
    for (int i = 0; i < nr - 1; ++i)
        ClearRow(out.row[i]);
    for (int i = rows; i <= lastOut; ++i)
        ClearRow(out.row[i]);
    if (MatchDirect(frame, rows, cols, obj, r0, nr, nc, out, ws, onesFirst))
        return;

    for (int r = 0; r < nr; ++r) {
        int n = 0;
        for (int pass = 0; pass < 2; ++pass) {
            // With onesFirst: the ones in the first pass, the zeros in the second;
            // otherwise every element in the first.
            for (int k = 0; k < nc; ++k) {
                if (obj.mask[r0 + r][k] != 0)
                    continue;
                const bool one = obj.object[r0 + r][k] != 0;
                if (onesFirst && one != (pass == 0))
                    continue;
                if (!onesFirst && pass == 1)
                    continue;
                ws.elemCol[r][n] = static_cast<short>(k);
                ws.elemInv[r][n] = one ? 0 : ~Word{0};
                ++n;
            }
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
    const unsigned validLive = LiveWords(valid);

    for (int k = 0; k < nc; ++k)
        ws.stamp[k] = 0;
    ws.clock = 0;

    // Output row i gathers object row r from frame row i - nr + 1 + r; its
    // accumulator is slot i % nr from frame row i - nr + 1 to frame row i.
    // Only the output rows with a candidate left are visited. Rows go word by
    // word while words die early (random frames), and whole while they do not
    // (blank ones), switching as the frame changes.
    int shared[kObjectStore];
    int sharedCount = 0;
    for (int c = 0; c < reps; ++c) {
        for (int m = 0; m < ws.classSize[c]; ++m)
            ws.rowShared[ws.classMembers[c][m]] = ws.classSize[c] > 1;
        if (ws.classSize[c] > 1)
            shared[sharedCount++] = c;
    }
    // Output rows waiting for object rows, each with its slot.
    int pending[kObjectStore];
    int pendingSlot[kObjectStore];
    int pendingCount = 0;
    bool dense = false;
    // Slot of output row y + t is (ymod + t) wrapped to nr, with ymod = y % nr.
    int ymod = nr - 1;
    for (int y = 0; y < rows; ++y) {
        ymod = ymod + 1 == nr ? 0 : ymod + 1;
        auto slotAhead = [&](int t) { return ymod + t >= nr ? ymod + t - nr : ymod + t; };
        ++ws.clock;
        Word padded[kWords + 3] = {};
        CopyRow(padded + 3, frame.row[y]);
        FrameRow row{padded + 3, nc - 1, ws, kernels};
        auto narrow = dense ? NarrowDense : Narrow;
        const int fresh = y + nr - 1;
        if (fresh < rows) {
            const int slot = slotAhead(nr - 1);
            CopyRow(ws.acc[slot], valid);
            ws.live[slot] = validLive;
            if (validLive != 0) {
                pending[pendingCount] = fresh;
                pendingSlot[pendingCount++] = slot;
            }
        }
        for (int p = 0; p < pendingCount; ++p) {
            const int r = y + nr - 1 - pending[p];
            const int n = ws.elemCount[r];
            if (n == 0 || ws.rowShared[r])
                continue;
            const int slot = pendingSlot[p];
            ws.live[slot] = narrow(row, ws.acc[slot], ws.live[slot], ws.elemCol[r], ws.elemInv[r], n);
        }
        for (int g = 0; g < sharedCount; ++g) {
            const int c = shared[g];
            const int r = ws.classRep[c];
            const int n = ws.elemCount[r];
            if (n == 0 || r > y)
                continue;
            int slots[kObjectStore];
            int count = 0;
            unsigned anyLive = 0;
            for (int m = 0; m < ws.classSize[c]; ++m) {
                const int t = nr - 1 - ws.classMembers[c][m];
                if (y + t < nr - 1 || y + t >= rows)
                    continue;
                const int slot = slotAhead(t);
                if (ws.live[slot] == 0)
                    continue;
                slots[count++] = slot;
                anyLive |= ws.live[slot];
            }
            if (count == 0)
                continue;
            Word match[kWords];
            for (int w = 0; w < kWords; ++w)
                match[w] = ((anyLive >> w) & 1U) != 0 ? ~Word{0} : 0;
            const unsigned matchLive = narrow(row, match, anyLive, ws.elemCol[r], ws.elemInv[r], n);
            kernels.andSlots(ws.acc, ws.live, slots, count, match, matchLive);
        }
        if (y >= nr - 1)
            CopyRow(out.row[y], ws.acc[ymod]);
        // Output row y is complete; the others stay while they have candidates.
        int kept = 0;
        for (int p = 0; p < pendingCount; ++p) {
            if (pending[p] > y && ws.live[pendingSlot[p]] != 0) {
                pending[kept] = pending[p];
                pendingSlot[kept++] = pendingSlot[p];
            }
        }
        pendingCount = kept;
        // Few slots losing words early: whole rows cost less than the looks.
        if (row.looks > 0)
            dense = 4 * row.deaths < row.looks;
    }
}

}  // namespace morvek2::fast
