#include "PlainMatcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PLAIN_MATCHER_AVX2 1
#endif

namespace morvek2::bench {

namespace {

using Word = PlainMatcher::Word;
using Element = PlainMatcher::Element;

constexpr int kPad = 3;
constexpr int kGroup = 4;  // words checked together

// Word w of a padded row moved towards higher positions by n bits.
inline Word Shifted(const Word* row, int w, int n)
{
    const Word* from = row - (n >> 6);
    const int b = n & 63;
    return (from[w] << b) | ((from[w - 1] >> 1) >> (63 - b));
}

// The candidates of words w .. w + 3 of output row i; the frame rows of the
// object start at top.
inline void ScalarGroup(const Word* top, int stride, const Element* elems, int n, int w, Word* cand)
{
    for (int e = 0; e < n; ++e) {
        const Word* row = top + static_cast<std::size_t>(elems[e].row) * stride;
        Word any = 0;
        for (int k = 0; k < kGroup; ++k) {
            cand[k] &= Shifted(row, w + k, elems[e].shift) ^ elems[e].inv;
            any |= cand[k];
        }
        if (any == 0)
            return;
    }
}

#if defined(PLAIN_MATCHER_AVX2)
__attribute__((target("avx2"))) void Avx2Group(const Word* top, int stride, const Element* elems, int n, int w,
                                               Word* cand)
{
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cand));
    for (int e = 0; e < n; ++e) {
        const Element& el = elems[e];
        const Word* from = top + static_cast<std::size_t>(el.row) * stride - (el.shift >> 6) + w;
        const int b = el.shift & 63;
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from - 1));
        // below >> (64 - b), which is 0 for b = 0 (a count of 64 clears).
        const __m256i moved = _mm256_or_si256(_mm256_sll_epi64(here, _mm_cvtsi32_si128(b)),
                                              _mm256_srl_epi64(below, _mm_cvtsi32_si128(64 - b)));
        c = _mm256_and_si256(c, _mm256_xor_si256(moved, _mm256_set1_epi64x(static_cast<long long>(el.inv))));
        if (_mm256_testz_si256(c, c))
            break;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cand), c);
}

// Thirty-two bytes of a frame row as 32 bits, 1 where a byte is not zero.
__attribute__((target("avx2"))) int PackAvx2(const Byte* bytes, int cols, Word* row)
{
    int j = 0;
    for (; j + 32 <= cols; j += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + j));
        const auto zero =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_setzero_si256())));
        row[j >> 6] |= static_cast<Word>(~zero) << (j & 63);
    }
    return j;
}

bool HasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

}  // namespace

void PlainMatcher::Pack(const ProcessorState& st)
{
    m_rows = std::clamp(st.m_nFrameRows, 0, kMaxFrame);
    m_cols = std::clamp(st.m_nFrameCols, 0, kMaxFrame);
    m_words = (m_cols + 64 * kGroup - 1) / (64 * kGroup) * kGroup;
    m_stride = m_words + kPad;
    m_frame.assign(static_cast<std::size_t>(m_rows) * m_stride, 0);
    long long ones = 0;
    for (int i = 0; i < m_rows; ++i) {
        Word* row = m_frame.data() + static_cast<std::size_t>(i) * m_stride + kPad;
        int j = 0;
#if defined(PLAIN_MATCHER_AVX2)
        if (HasAvx2())
            j = PackAvx2(st.m_frame[i], m_cols, row);
#endif
        // Eight bytes at a time: the top bit of each byte says "not zero",
        // and one multiply gathers the eight top bits.
        for (; j + 8 <= m_cols; j += 8) {
            Word x;
            std::memcpy(&x, &st.m_frame[i][j], 8);
            const Word top = (((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x) & 0x8080808080808080ULL;
            row[j >> 6] |= (((top >> 7) * 0x0102040810204080ULL) >> 56) << (j & 63);
        }
        for (; j < m_cols; ++j)
            row[j >> 6] |= static_cast<Word>(st.m_frame[i][j] != 0) << (j & 63);
        // The density only orders the comparisons: every eighth row tells enough.
        if (i % 8 == 0)
            for (int w = 0; w < m_words; ++w)
                ones += 8 * std::popcount(row[w]);
    }
    m_onesRare = 2 * ones < static_cast<long long>(m_rows) * m_cols;
}

void PlainMatcher::Prepare(const ProcessorState& st)
{
    m_objRows = std::clamp(st.m_nObjRows, 0, kMaxObject);
    m_objCols = std::clamp(st.m_nObjCols, 0, kMaxObject);
    const int R = m_objRows;
    const int C = m_objCols;
    m_elements.clear();
    for (const bool rare : {true, false})
        for (int r = 0; r < R; ++r)
            for (int k = 0; k < C; ++k) {
                const bool one = st.m_object[r][k] != 0;
                if (st.m_mask[r][k] == 0 && (one == m_onesRare) == rare)
                    m_elements.push_back({r, C - 1 - k, one ? Word{0} : ~Word{0}});
            }
    m_valid.assign(static_cast<std::size_t>(m_words), 0);
    for (int w = 0; w < m_words; ++w) {
        // Positions C - 1 .. cols - 1 of this word.
        const int lo = std::max(C - 1 - 64 * w, 0);
        const int hi = std::min(m_cols - 64 * w, 64);
        if (lo < hi)
            m_valid[w] = (hi == 64 ? ~Word{0} : (Word{1} << hi) - 1) & ~((Word{1} << lo) - 1);
    }
}

int PlainMatcher::Match(Localization* out, int max) const
{
    const int R = m_objRows;
    const int C = m_objCols;
    if (R == 0 || C == 0 || R > m_rows || C > m_cols)
        return 0;
    const Element* elems = m_elements.data();
    const int n = static_cast<int>(m_elements.size());
#if defined(PLAIN_MATCHER_AVX2)
    const bool avx2 = HasAvx2();
#endif
    int found = 0;
    int written = 0;
    for (int i = R - 1; i < m_rows; ++i) {
        const Word* top = m_frame.data() + static_cast<std::size_t>(i - R + 1) * m_stride + kPad;
        for (int w = 0; w < m_words; w += kGroup) {
            Word cand[kGroup];
            std::memcpy(cand, m_valid.data() + w, sizeof cand);
            if ((cand[0] | cand[1] | cand[2] | cand[3]) == 0)
                continue;
#if defined(PLAIN_MATCHER_AVX2)
            if (avx2)
                Avx2Group(top, m_stride, elems, n, w, cand);
            else
#endif
                ScalarGroup(top, m_stride, elems, n, w, cand);
            for (int k = 0; k < kGroup; ++k) {
                if (cand[k] == 0)
                    continue;
                found += std::popcount(cand[k]);
                for (Word v = cand[k]; v != 0 && written < max; v &= v - 1)
                    out[written++] = Localization{64 * (w + k) + std::countr_zero(v) + 1, i + 1};
            }
        }
    }
    return found;
}

}  // namespace morvek2::bench
