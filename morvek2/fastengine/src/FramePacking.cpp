#include "FramePacking.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace morvek2::fast {

namespace {

// Bytes j .. n - 1 one by one; seen collects every byte's bits.
unsigned PackTail(Word* dst, const Byte* src, int j, int n, unsigned seen)
{
    for (; j < n; ++j) {
        seen |= src[j];
        dst[j >> 6] |= static_cast<Word>(src[j] & 1U) << (j & 63);
    }
    return seen;
}

// A byte's lowest bit moved to its top, where the byte mask reads it: a shift
// of the 16-bit lanes by 7 does that for both bytes of a lane.
bool PackPlain(Word* dst, const Byte* src, int n)
{
    ClearRow(dst);
    int j = 0;
    unsigned seen = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; j + 16 <= n; j += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
        any = _mm_or_si128(any, v);
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(v, 7)));
        dst[j >> 6] |= static_cast<Word>(bits) << (j & 63);
    }
    seen = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(any, _mm_set1_epi8(static_cast<char>(0xFE))),
                                            _mm_setzero_si128())) == 0xFFFF
               ? 0
               : 2;
#endif
    return (PackTail(dst, src, j, n, seen) & ~1U) == 0;
}

#if defined(MORVEK2_WIDE_VECTORS)
__attribute__((target("avx2"))) inline std::uint32_t Bits32(const Byte* src, __m256i& any)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    any = _mm256_or_si256(any, v);
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(v, 7)));
}

// Sixty-four bytes make a word, stored whole; the row's last bytes come from
// loads that end with the row and overlap what was packed, so nothing past
// the row is read.
__attribute__((target("avx2"))) bool PackAvx2(Word* dst, const Byte* src, int n)
{
    if (n < 32)
        return PackPlain(dst, src, n);
    __m256i any = _mm256_setzero_si256();
    int w = 0;
    for (; 64 * w + 64 <= n; ++w)
        dst[w] = Bits32(src + 64 * w, any) | (static_cast<Word>(Bits32(src + 64 * w + 32, any)) << 32);
    const int left = n - 64 * w;
    if (left > 32) {
        const std::uint32_t low = Bits32(src + 64 * w, any);
        const std::uint32_t high = Bits32(src + n - 32, any) >> (64 - left);
        dst[w] = low | (static_cast<Word>(high) << 32);
        ++w;
    } else if (left > 0) {
        dst[w] = Bits32(src + n - 32, any) >> (32 - left);
        ++w;
    }
    for (; w < kWords; ++w)
        dst[w] = 0;
    return _mm256_testz_si256(any, _mm256_set1_epi8(static_cast<char>(0xFE))) != 0;
}
#endif

using PackFn = bool (*)(Word*, const Byte*, int);

PackFn PickPack()
{
#if defined(MORVEK2_WIDE_VECTORS)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return PackAvx2;
#endif
    return PackPlain;
}

}  // namespace

bool PackRow(Word* dst, const Byte* src, int n)
{
    static const PackFn pack = PickPack();
    return pack(dst, src, n);
}

}  // namespace morvek2::fast
