/*
 * Packs a row of bytes into bits, one per nonzero byte, and returns the largest byte seen, by
 * which a caller can tell a row of zeros and ones from other data. Byte j becomes bit j % 64 of
 * word j / 64 in every variant. The first call picks the variant for the processor, and each one
 * clears the row, packs whole blocks and leaves the rest to PackTail.
 */
#include "FramePacking.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace morvek2::fast {

namespace {

// Bits are only added, so dst must be cleared beforehand and j must be the first byte not yet
// packed. Byte 70 sets bit 6 of word 1.
unsigned PackTail(Word* dst, const Byte* src, int j, int n, unsigned maxSeen)
{
    for (; j < n; ++j) {
        maxSeen = std::max<unsigned>(maxSeen, src[j]);
        if (src[j] != 0)
            dst[j >> 6] |= Word{1} << (j & 63);
    }
    return maxSeen;
}

unsigned PackPlain(Word* dst, const Byte* src, int n)
{
    ClearRow(dst);
    unsigned maxSeen = 0;
    int j = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i top = zero;
    for (; j + 16 <= n; j += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j));
        top = _mm_max_epu8(top, v);
        // The compare marks the zero bytes, hence the inversion; the mask drops the upper 16 bits
        // it sets. As j is a multiple of 16, a block never straddles two words.
        const unsigned bits = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) & 0xFFFFU;
        dst[j >> 6] |= static_cast<Word>(bits) << (j & 63);
    }
    // The vector holds a maximum per lane, which still has to be reduced to one value.
    alignas(16) Byte lanes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), top);
    for (Byte b : lanes)
        maxSeen = std::max<unsigned>(maxSeen, b);
#endif
    return PackTail(dst, src, j, n, maxSeen);
}

#if defined(MORVEK2_WIDE_VECTORS)
// 64 bytes give one whole word.
__attribute__((target("avx512bw"))) unsigned PackAvx512(Word* dst, const Byte* src, int n)
{
    ClearRow(dst);
    int j = 0;
    __m512i top = _mm512_setzero_si512();
    for (; j + 64 <= n; j += 64) {
        const __m512i v = _mm512_loadu_si512(src + j);
        top = _mm512_max_epu8(top, v);
        dst[j >> 6] = _mm512_test_epi8_mask(v, v);
    }
    // Between 1 and 63 bytes remain here; with none, the shift would be by 64, which is undefined.
    // For n = 70, 6 bytes remain and the shift by 58 leaves the low six bits set.
    if (j < n) {
        // The last bytes of the row, read without touching what follows it.
        const __mmask64 tail = (~std::uint64_t{0}) >> (64 - (n - j));
        const __m512i v = _mm512_maskz_loadu_epi8(tail, src + j);
        top = _mm512_max_epu8(top, v);
        dst[j >> 6] = _mm512_test_epi8_mask(v, v);
        j = n;
    }
    alignas(64) Byte lanes[64];
    _mm512_store_si512(lanes, top);
    unsigned maxSeen = 0;
    for (Byte b : lanes)
        maxSeen = std::max<unsigned>(maxSeen, b);
    return PackTail(dst, src, j, n, maxSeen);
}

__attribute__((target("avx2"))) unsigned PackAvx2(Word* dst, const Byte* src, int n)
{
    ClearRow(dst);
    int j = 0;
    const __m256i zero = _mm256_setzero_si256();
    __m256i top = zero;
    for (; j + 32 <= n; j += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + j));
        top = _mm256_max_epu8(top, v);
        // The 32-bit type matters: the inversion below must not set bits in the upper half of the
        // word.
        const auto zeros = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, zero)));
        dst[j >> 6] |= static_cast<Word>(~zeros) << (j & 63);
    }
    alignas(32) Byte lanes[32];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), top);
    unsigned maxSeen = 0;
    for (Byte b : lanes)
        maxSeen = std::max<unsigned>(maxSeen, b);
    return PackTail(dst, src, j, n, maxSeen);
}
#endif

using PackFn = unsigned (*)(Word*, const Byte*, int);

// A variant may run only on a processor with its instructions, so the widest is tried first and
// the plain one needs no check.
PackFn PickPack()
{
#if defined(MORVEK2_WIDE_VECTORS)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw"))
        return PackAvx512;
    if (__builtin_cpu_supports("avx2"))
        return PackAvx2;
#endif
    return PackPlain;
}

}  // namespace

unsigned PackRow(Word* dst, const Byte* src, int n)
{
    // The static is initialised once, even with several threads, so later rows cost only an
    // indirect call.
    static const PackFn pack = PickPack();
    return pack(dst, src, n);
}

}  // namespace morvek2::fast
