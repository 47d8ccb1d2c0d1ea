#pragma once
#include <cstdint>
#include <cstring>
#include <memory>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2::fast {

using Word = std::uint64_t;

// Hot loops are compiled for wider vector units too and picked at run time.
// Not under ThreadSanitizer: its instrumented resolvers would run before it
// has started.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && !defined(__clang__) && \
    !defined(__SANITIZE_THREAD__) && !defined(MORVEK2_NO_DISPATCH)
#define MORVEK2_DISPATCH __attribute__((target_clones("avx512f", "avx2", "default")))
#define MORVEK2_WIDE_VECTORS 1
#else
#define MORVEK2_DISPATCH
#endif

// One row of a bit plane: 1024 positions, enough for a frame row with its
// two margin columns.
inline constexpr int kWords = 16;
inline constexpr int kPlaneRows = kFrameStore;

struct Plane {
    alignas(64) Word row[kPlaneRows][kWords];
};

inline void ClearRow(Word* r) { std::memset(r, 0, sizeof(Word) * kWords); }
inline void CopyRow(Word* dst, const Word* src) { std::memcpy(dst, src, sizeof(Word) * kWords); }

inline bool TestBit(const Word* r, int j) { return ((r[j >> 6] >> (j & 63)) & 1U) != 0; }
inline void SetBit(Word* r, int j, bool v)
{
    const Word m = Word{1} << (j & 63);
    r[j >> 6] = v ? (r[j >> 6] | m) : (r[j >> 6] & ~m);
}

// Bits lo <= j < hi set, all others clear.
inline void RangeMask(Word* r, int lo, int hi)
{
    for (int w = 0; w < kWords; ++w) {
        const int b0 = w * 64;
        Word m = 0;
        if (hi > b0 && lo < b0 + 64) {
            const int a = lo > b0 ? lo - b0 : 0;
            const int b = hi < b0 + 64 ? hi - b0 : 64;
            m = (b == 64 ? ~Word{0} : ((Word{1} << b) - 1)) & ~((Word{1} << a) - 1);
        }
        r[w] = m;
    }
}

// dst := src moved towards higher positions by n (0 <= n < 64), zeros shifted in.
inline void ShiftUp(Word* dst, const Word* src, int n)
{
    if (n == 0) {
        CopyRow(dst, src);
        return;
    }
    for (int w = kWords - 1; w > 0; --w)
        dst[w] = (src[w] << n) | (src[w - 1] >> (64 - n));
    dst[0] = src[0] << n;
}

// dst := src moved towards lower positions by n (0 < n < 64), zeros shifted in.
inline void ShiftDown(Word* dst, const Word* src, int n)
{
    for (int w = 0; w < kWords - 1; ++w)
        dst[w] = (src[w] >> n) | (src[w + 1] << (64 - n));
    dst[kWords - 1] = src[kWords - 1] >> n;
}

// Set bits; written out because the baseline instruction set has no popcount
// and the library's fallback is a call per word.
inline int CountOnes(Word x)
{
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

inline bool RowZero(const Word* r)
{
    Word acc = 0;
    for (int w = 0; w < kWords; ++w)
        acc |= r[w];
    return acc == 0;
}

}  // namespace morvek2::fast
