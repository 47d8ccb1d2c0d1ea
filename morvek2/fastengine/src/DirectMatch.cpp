#include <algorithm>
#include <cstring>

#include "MatchKernel.h"

#if defined(MORVEK2_WIDE_VECTORS)
#include <immintrin.h>
#endif

namespace morvek2::fast {

namespace {

// A row that takes more elements than this is a long one; when more than a
// quarter of the rows (after the first few) are long, the row-by-row match,
// which works out alike object rows once, is the cheaper one.
constexpr int kLongRow = 64;
constexpr int kFreeLongRows = 16;

// cand (a whole output row) &= each element's moved frame word ^ inv,
// ending at the element that leaves no candidate; returns the elements taken.
// The row's words go together: one unforeseen end per row, not per word.
int RowPlain(const Word* top, const DirectElement* elems, int n, Word* cand)
{
    for (int e = 0; e < n; ++e) {
        const Word* from = top + elems[e].offset;
        const int b = elems[e].bits;
        Word any = 0;
        for (int w = 0; w < kWords; ++w) {
            // (x >> 1) >> (63 - b) is x >> (64 - b), and 0 for b = 0.
            cand[w] &= ((from[w] << b) | ((from[w - 1] >> 1) >> (63 - b))) ^ elems[e].inv;
            any |= cand[w];
        }
        if (any == 0)
            return e + 1;
    }
    return n;
}

#if defined(MORVEK2_WIDE_VECTORS)
// The elements from e on against one four-word vector, until it dies.
__attribute__((target("avx2"))) int VectorAvx2(const Word* top, const DirectElement* elems, int e, int n, Word* cand)
{
    // In a register for the whole loop, not in memory between the steps.
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cand));
    while (e < n) {
        const DirectElement& el = elems[e++];
        const Word* from = top + el.offset;
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from - 1));
        // A shift by 64 clears, so b = 0 takes nothing from below.
        const __m256i moved = _mm256_or_si256(_mm256_sll_epi64(here, _mm_cvtsi32_si128(el.bits)),
                                              _mm256_srl_epi64(below, _mm_cvtsi32_si128(64 - el.bits)));
        c = _mm256_and_si256(c, _mm256_xor_si256(moved, _mm256_set1_epi64x(static_cast<long long>(el.inv))));
        if (_mm256_testz_si256(c, c))
            break;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cand), c);
    return e;
}

// The whole row's four vectors together for the first elements, which end
// most positions (one unforeseen end per row, not per vector); then each
// vector still alive on its own, so that an occurrence pays for one vector.
__attribute__((target("avx2"))) int RowAvx2(const Word* top, const DirectElement* elems, int n, Word* cand)
{
    constexpr int kVecs = kWords / 4;
    constexpr int kTogether = 16;
    __m256i c[kVecs];
    for (int v = 0; v < kVecs; ++v)
        c[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cand + 4 * v));
    const int together = std::min(n, kTogether);
    int e = 0;
    bool alive = true;
    while (e < together) {
        const DirectElement& el = elems[e++];
        const Word* from = top + el.offset;
        const __m128i up = _mm_cvtsi32_si128(el.bits);
        const __m128i down = _mm_cvtsi32_si128(64 - el.bits);
        const __m256i inv = _mm256_set1_epi64x(static_cast<long long>(el.inv));
        __m256i any = _mm256_setzero_si256();
        for (int v = 0; v < kVecs; ++v) {
            const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 4 * v));
            const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 4 * v - 1));
            const __m256i moved = _mm256_or_si256(_mm256_sll_epi64(here, up), _mm256_srl_epi64(below, down));
            c[v] = _mm256_and_si256(c[v], _mm256_xor_si256(moved, inv));
            any = _mm256_or_si256(any, c[v]);
        }
        if (_mm256_testz_si256(any, any)) {
            alive = false;
            break;
        }
    }
    for (int v = 0; v < kVecs; ++v)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cand + 4 * v), c[v]);
    int taken = e;
    if (alive && e < n)
        for (int v = 0; v < kVecs; ++v)
            if (!_mm256_testz_si256(c[v], c[v]))
                taken = std::max(taken, VectorAvx2(top + 4 * v, elems, e, n, cand + 4 * v));
    return taken;
}
#endif

using RowFn = int (*)(const Word*, const DirectElement*, int, Word*);

RowFn PickRow()
{
#if defined(MORVEK2_WIDE_VECTORS)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return RowAvx2;
#endif
    return RowPlain;
}

// The compared elements of the block, the rarer value's first, each group in
// the row-major order the block has them; returns their number.
int MakeElements(BlockSource obj, int r0, int nr, int nc, DirectElement* direct, bool onesRare)
{
    // The rarer value's elements from the front, the others from the back,
    // then moved up behind them.
    const int capacity = kObjectStore * kObjectStore;
    int rareCount = 0;
    int common = capacity;
    for (int r = 0; r < nr; ++r) {
        const Byte* objectRow = obj.object[r0 + r];
        const Byte* maskRow = obj.mask[r0 + r];
        for (int k = 0; k < nc; ++k) {
            if (maskRow[k] != 0)
                continue;
            const bool one = objectRow[k] != 0;
            const int shift = nc - 1 - k;
            const DirectElement e{r * kDirectStride - (shift >> 6), shift & 63, one ? Word{0} : ~Word{0}};
            if (one == onesRare)
                direct[rareCount++] = e;
            else
                direct[--common] = e;
        }
    }
    // The others in their own order, as the row-major walk met them.
    std::reverse(direct + common, direct + capacity);
    std::copy(direct + common, direct + capacity, direct + rareCount);
    return rareCount + (capacity - common);
}

}  // namespace

bool MatchDirect(const Plane& frame, int rows, int cols, BlockSource obj, int r0, int nr, int nc, Plane& out,
                 MatchWorkspace& ws, bool onesRare)
{
    static const RowFn narrow = PickRow();
    auto& made = ws.directSource;
    bool same = made.valid && made.r0 == r0 && made.nr == nr && made.nc == nc && made.onesRare == onesRare;
    for (int r = 0; r < nr && same; ++r)
        same = std::equal(obj.object[r0 + r], obj.object[r0 + r] + nc, made.object[r]) &&
               std::equal(obj.mask[r0 + r], obj.mask[r0 + r] + nc, made.mask[r]);
    if (!same) {
        made.valid = false;
        made.r0 = r0;
        made.nr = nr;
        made.nc = nc;
        made.onesRare = onesRare;
        for (int r = 0; r < nr; ++r) {
            std::copy(obj.object[r0 + r], obj.object[r0 + r] + nc, made.object[r]);
            std::copy(obj.mask[r0 + r], obj.mask[r0 + r] + nc, made.mask[r]);
        }
        made.count = MakeElements(obj, r0, nr, nc, ws.direct, onesRare);
        made.valid = true;
    }
    const int n = made.count;
    for (int y = 0; y < rows; ++y) {
        std::memset(ws.padded[y], 0, sizeof(Word) * kDirectPad);
        CopyRow(ws.padded[y] + kDirectPad, frame.row[y]);
    }
    Word valid[kWords];
    RangeMask(valid, nc - 1, cols);

    // Rows that take many elements; when they are common the frame matches
    // almost everywhere (a few occurrences make only a few long rows).
    int longRows = 0;
    int visited = 0;
    bool anyValid = false;
    for (const Word w : valid)
        anyValid |= w != 0;
    for (int y = nr - 1; y < rows; ++y) {
        Word* cand = out.row[y];
        CopyRow(cand, valid);
        if (!anyValid)
            continue;
        const int taken = narrow(ws.padded[y - nr + 1] + kDirectPad, ws.direct, n, cand);
        ++visited;
        if (taken > kLongRow)
            ++longRows;
        if (longRows > kFreeLongRows + visited / 4) {
            for (int i = nr - 1; i <= y; ++i)
                ClearRow(out.row[i]);
            return false;
        }
    }
    return true;
}

}  // namespace morvek2::fast
