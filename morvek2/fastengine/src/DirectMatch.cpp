#include <algorithm>
#include <bit>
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
// After this many elements the few positions still standing (an occurrence,
// mostly) are checked whole, a block row at a time, instead of element by
// element over their vector.
constexpr int kCheckWholeAfter = 32;
constexpr int kFewLeft = 4;

constexpr int kRowBytes = kWords * 8;

inline Word Load64(const Byte* p)
{
    Word x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// cand (a whole output row) &= each element's moved frame word ^ inv,
// ending at the element that leaves no candidate; returns the elements taken.
// The row's words go together: one unforeseen end per row, not per word.
int RowPlain(const Byte* top, const DirectElement* elems, int n, Word* cand)
{
    for (int e = 0; e < n; ++e) {
        const Byte* from = top + elems[e].offset;
        const int b = elems[e].bits;
        const Word inv = elems[e].inv;
        Word any = 0;
        if (b == 0) {
            for (int w = 0; w < kWords; ++w) {
                cand[w] &= Load64(from + 8 * w) ^ inv;
                any |= cand[w];
            }
        } else {
            for (int w = 0; w < kWords; ++w) {
                cand[w] &= ((Load64(from + 8 * w) << b) | (Load64(from + 8 * w - 1) >> (8 - b))) ^ inv;
                any |= cand[w];
            }
        }
        if (any == 0)
            return e + 1;
    }
    return n;
}

#if defined(MORVEK2_WIDE_VECTORS)
// Four frame words of an element: one read when it lies whole bytes away,
// else the read and the one a byte lower, each moved by its part.
__attribute__((target("avx2"))) inline __m256i MovedAvx2(const Byte* from, int bits)
{
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    if (bits == 0)
        return here;
    const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from - 1));
    return _mm256_or_si256(_mm256_sll_epi64(here, _mm_cvtsi32_si128(bits)),
                           _mm256_srl_epi64(below, _mm_cvtsi32_si128(8 - bits)));
}

// The elements from e on against one four-word vector, until it dies.
__attribute__((target("avx2"))) int VectorAvx2(const Byte* top, const DirectElement* elems, int e, int n, Word* cand)
{
    // In a register for the whole loop, not in memory between the steps.
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cand));
    while (e < n) {
        const DirectElement& el = elems[e++];
        const __m256i moved = MovedAvx2(top + el.offset, el.bits);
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
__attribute__((target("avx2"))) int RowAvx2(const Byte* top, const DirectElement* elems, int n, Word* cand)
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
        const Byte* from = top + el.offset;
        const __m256i inv = _mm256_set1_epi64x(static_cast<long long>(el.inv));
        __m256i any = _mm256_setzero_si256();
        if (el.bits == 0) {
            for (int v = 0; v < kVecs; ++v) {
                const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32 * v));
                c[v] = _mm256_and_si256(c[v], _mm256_xor_si256(here, inv));
                any = _mm256_or_si256(any, c[v]);
            }
        } else {
            const __m128i up = _mm_cvtsi32_si128(el.bits);
            const __m128i down = _mm_cvtsi32_si128(8 - el.bits);
            for (int v = 0; v < kVecs; ++v) {
                const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32 * v));
                const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32 * v - 1));
                const __m256i moved = _mm256_or_si256(_mm256_sll_epi64(here, up), _mm256_srl_epi64(below, down));
                c[v] = _mm256_and_si256(c[v], _mm256_xor_si256(moved, inv));
                any = _mm256_or_si256(any, c[v]);
            }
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
                taken = std::max(taken, VectorAvx2(top + 32 * v, elems, e, n, cand + 4 * v));
    return taken;
}
#endif

using RowFn = int (*)(const Byte*, const DirectElement*, int, Word*);

RowFn PickRow()
{
#if defined(MORVEK2_WIDE_VECTORS)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return RowAvx2;
#endif
    return RowPlain;
}

// The compared elements of the block in four groups: those that want the
// rarer value before the others, and within each, those a whole number of
// bytes away (one read each) before the rest; each group in the block's
// row-major order. Returns their number.
int MakeElements(BlockSource obj, int r0, int nr, int nc, DirectElement* direct, bool onesRare)
{
    int count = 0;
    for (const bool rare : {true, false})
        for (const bool whole : {true, false})
            for (int r = 0; r < nr; ++r) {
                const Byte* objectRow = obj.object[r0 + r];
                const Byte* maskRow = obj.mask[r0 + r];
                for (int k = 0; k < nc; ++k) {
                    const int shift = nc - 1 - k;
                    const bool one = objectRow[k] != 0;
                    if (maskRow[k] != 0 || (one == onesRare) != rare || ((shift & 7) == 0) != whole)
                        continue;
                    direct[count++] = {r * kRowBytes - (shift >> 3), shift & 7, one ? Word{0} : ~Word{0}};
                }
            }
    return count;
}

void MakeBlockBits(BlockSource obj, int r0, int nr, int nc, MatchWorkspace& ws)
{
    for (int r = 0; r < nr; ++r) {
        ws.blockOnes[r][0] = ws.blockOnes[r][1] = 0;
        ws.blockCompared[r][0] = ws.blockCompared[r][1] = 0;
        for (int k = 0; k < nc; ++k) {
            const Word bit = Word{1} << (k & 63);
            if (obj.object[r0 + r][k] != 0)
                ws.blockOnes[r][k >> 6] |= bit;
            if (obj.mask[r0 + r][k] == 0)
                ws.blockCompared[r][k >> 6] |= bit;
        }
    }
}

// Whether the block with its bottom-right element at (top + nr - 1, j) agrees
// with the frame on every compared element.
bool MatchesAt(const Plane& frame, int top, int j, const MatchWorkspace& ws, int nr, int nc)
{
    const int first = j - nc + 1;
    const int b = first & 63;
    const int words = nc > 64 ? 2 : 1;
    for (int r = 0; r < nr; ++r) {
        const Word* row = frame.row[top + r];
        for (int q = 0; q < words; ++q) {
            const int w = (first >> 6) + q;
            Word x = row[w] >> b;
            if (b != 0 && w + 1 < kWords)
                x |= row[w + 1] << (64 - b);
            if (((x ^ ws.blockOnes[r][q]) & ws.blockCompared[r][q]) != 0)
                return false;
        }
    }
    return true;
}

// The positions of cand, if at most max are left; else -1.
int FewLeft(const Word* cand, int max)
{
    int left = 0;
    for (int w = 0; w < kWords && left <= max; ++w)
        left += CountOnes(cand[w]);
    return left <= max ? left : -1;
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
        MakeBlockBits(obj, r0, nr, nc, ws);
        made.valid = true;
    }
    const int n = made.count;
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
        const Byte* top = reinterpret_cast<const Byte*>(frame.row[y - nr + 1]);
        int taken = narrow(top, ws.direct, std::min(n, kCheckWholeAfter), cand);
        if (taken == kCheckWholeAfter && n > kCheckWholeAfter) {
            const int left = FewLeft(cand, kFewLeft);
            if (left < 0) {
                taken += narrow(top, ws.direct + kCheckWholeAfter, n - kCheckWholeAfter, cand);
            } else if (left > 0) {
                for (int w = 0; w < kWords; ++w)
                    for (Word v = cand[w]; v != 0; v &= v - 1) {
                        const int t = std::countr_zero(v);
                        if (!MatchesAt(frame, y - nr + 1, 64 * w + t, ws, nr, nc))
                            cand[w] &= ~(Word{1} << t);
                    }
                taken = n;
            }
        }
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
