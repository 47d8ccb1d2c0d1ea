/*
 * Finds the places where an object agrees with a frame, testing 64 positions per word. Pack turns
 * the frame's bytes into bits, Prepare turns the object into a list of elements, each with the
 * shift that brings its frame column to the position of the object's right edge, and Match ANDs
 * the shifted rows into candidate words until none is left or the elements run out. The calls must
 * come in that order: the element offsets contain the row stride, so a frame of a new size needs
 * Prepare again.
 */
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

// The widest shift, 127 columns, reads 15 bytes before the row and one more for the carried bits:
// 16 bytes, within these 24.
constexpr int kPad = 3;    // zero words in front of each frame row
constexpr int kGroup = 4;  // words checked together
// A group still holding this few positions after this many elements has them
// checked whole.
constexpr int kCheckWholeAfter = 32;
constexpr int kFewLeft = 4;

// Set bits, written out: the baseline instruction set has no popcount and
// the library's fallback is a call per word.
inline int CountOnes(Word x)
{
    // Sums bits in pairs, then in fours, then in bytes; the multiply adds the eight byte counts
    // into the top byte. For 0xFF the steps give 0xAA, 0x44 and 8.
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

inline Word Load64(const Byte* p)
{
    Word x;
    // The address may be any byte, not a multiple of eight, so the word is copied rather than read
    // through a Word pointer.
    std::memcpy(&x, p, sizeof x);
    return x;
}

// The candidates of a group of four words against elements [e, n); the group's
// frame words start at top. Returns where it stopped.
inline int ScalarGroup(const Byte* top, const Element* elems, int e, int n, Word* cand)
{
    // A return below n means the group has no candidate left. A return of n does not prove the
    // opposite, as the last element may have cleared it.
    for (; e < n;) {
        const Element& el = elems[e++];
        const Byte* from = top + el.offset;
        Word any = 0;
        for (int k = 0; k < kGroup; ++k) {
            Word moved = Load64(from + 8 * k);
            // The load one byte lower supplies the bits that the left shift leaves empty. With
            // bits = 5, the top five bits of the byte before become the lowest five; the other
            // bits overlap with equal values.
            if (el.bits != 0)
                moved = (moved << el.bits) | (Load64(from + 8 * k - 1) >> (8 - el.bits));
            // After the XOR a 1 means the frame has the value this element wants, so the AND drops
            // the positions that disagree.
            cand[k] &= moved ^ el.inv;
            any |= cand[k];
        }
        if (any == 0)
            break;
    }
    return e;
}

#if defined(PLAIN_MATCHER_AVX2)
__attribute__((target("avx2"))) int Avx2Group(const Byte* top, const Element* elems, int e, int n, Word* cand)
{
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cand));
    while (e < n) {
        const Element& el = elems[e++];
        const Byte* from = top + el.offset;
        __m256i moved = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        if (el.bits != 0) {
            // Each 64-bit lane gets its own preceding byte from this load, so no bits have to be
            // carried between lanes.
            const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from - 1));
            moved = _mm256_or_si256(_mm256_sll_epi64(moved, _mm_cvtsi32_si128(el.bits)),
                                    _mm256_srl_epi64(below, _mm_cvtsi32_si128(8 - el.bits)));
        }
        c = _mm256_and_si256(c, _mm256_xor_si256(moved, _mm256_set1_epi64x(static_cast<long long>(el.inv))));
        if (_mm256_testz_si256(c, c))
            break;
    }
    // Stored after an early stop too: the caller goes on to read cand and must find the zeros
    // there.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cand), c);
    return e;
}

// A whole output row: its groups together for the first elements, which end
// most positions (one unforeseen end per row, not per group), then each group
// still alive on its own. Returns how far the longest-lived group got.
__attribute__((target("avx2"))) int Avx2Row(const Byte* top, const Element* elems, int n, int groups, Word* cand)
{
    constexpr int kTogether = 16;
    // Limits the frame to 16 words a row; 1000 columns need exactly those four groups.
    constexpr int kMaxGroups = 4;
    __m256i c[kMaxGroups];
    for (int g = 0; g < groups; ++g)
        c[g] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cand + kGroup * g));
    const int together = std::min(n, kTogether);
    int e = 0;
    bool alive = true;
    while (e < together) {
        const Element& el = elems[e++];
        const Byte* from = top + el.offset;
        const __m256i inv = _mm256_set1_epi64x(static_cast<long long>(el.inv));
        __m256i any = _mm256_setzero_si256();
        for (int g = 0; g < groups; ++g) {
            __m256i moved = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32 * g));
            if (el.bits != 0) {
                const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32 * g - 1));
                moved = _mm256_or_si256(_mm256_sll_epi64(moved, _mm_cvtsi32_si128(el.bits)),
                                        _mm256_srl_epi64(below, _mm_cvtsi32_si128(8 - el.bits)));
            }
            c[g] = _mm256_and_si256(c[g], _mm256_xor_si256(moved, inv));
            any = _mm256_or_si256(any, c[g]);
        }
        if (_mm256_testz_si256(any, any)) {
            alive = false;
            break;
        }
    }
    // The stores must come before the calls below, since Avx2Group takes its candidates from cand.
    for (int g = 0; g < groups; ++g)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cand + kGroup * g), c[g]);
    int taken = e;
    if (alive && e < n)
        for (int g = 0; g < groups; ++g)
            if (!_mm256_testz_si256(c[g], c[g]))
                taken = std::max(taken, Avx2Group(top + 32 * g, elems, e, n, cand + kGroup * g));
    return taken;
}

// Thirty-two bytes of a frame row as 32 bits, 1 where a byte is not zero.
__attribute__((target("avx2"))) inline std::uint32_t Nonzero32(const Byte* bytes)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    // The comparison marks the zero bytes, so the mask is inverted.
    return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_setzero_si256())));
}

// Every word of the row written, 64 bytes a word; the last bytes from a load
// that ends with the row. Returns the words written.
__attribute__((target("avx2"))) int PackAvx2(const Byte* bytes, int cols, Word* row)
{
    // Needs at least 32 columns, because the last load starts 32 bytes before the end of the row.
    int w = 0;
    for (; 64 * w + 64 <= cols; ++w)
        row[w] = Nonzero32(bytes + 64 * w) | (static_cast<Word>(Nonzero32(bytes + 64 * w + 32)) << 32);
    const int left = cols - 64 * w;
    if (left > 32) {
        // With 1000 columns, 15 words are full and 40 bytes are left. This load covers bytes 968
        // to 999; the shift by 24 drops those already in the low half and leaves 992 to 999, which
        // go to bits 32 to 39.
        const Word high = Nonzero32(bytes + cols - 32) >> (64 - left);
        row[w] = Nonzero32(bytes + 64 * w) | (high << 32);
        ++w;
    } else if (left > 0) {
        row[w] = Nonzero32(bytes + cols - 32) >> (32 - left);
        ++w;
    }
    return w;
}

bool HasAvx2()
{
    // Asked once and kept, since Match needs the answer for each output row.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// Eight bytes at a time: the top bit of each byte says "not zero", and one
// multiply gathers the eight top bits.
inline Word Nonzero8(const Byte* bytes)
{
    Word x;
    std::memcpy(&x, bytes, 8);
    // Adding 0x7F sets the top bit if any of the low seven is set, and cannot carry into the next
    // byte. The OR with x covers a byte of 0x80, whose low bits are all zero.
    const Word top = (((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x) & 0x8080808080808080ULL;
    return ((top >> 7) * 0x0102040810204080ULL) >> 56;
}

}  // namespace

void PlainMatcher::Pack(const ProcessorState& st)
{
    const int rows = std::clamp(st.m_nFrameRows, 0, kMaxFrame);
    const int cols = std::clamp(st.m_nFrameCols, 0, kMaxFrame);
    if (rows != m_rows || cols != m_cols) {
        // The padding stays zero: only a new size clears.
        m_rows = rows;
        m_cols = cols;
        // 1000 columns give 16 words and a stride of 19.
        m_words = (m_cols + 64 * kGroup - 1) / (64 * kGroup) * kGroup;
        m_stride = m_words + kPad;
        m_frame.assign(static_cast<std::size_t>(m_rows) * m_stride, 0);
    }
    long long ones = 0;
    for (int i = 0; i < m_rows; ++i) {
        Word* row = m_frame.data() + static_cast<std::size_t>(i) * m_stride + kPad;
        const Byte* bytes = st.m_frame[i];
        int w = 0;
#if defined(PLAIN_MATCHER_AVX2)
        if (HasAvx2() && m_cols >= 32)
            w = PackAvx2(bytes, m_cols, row);
#endif
        for (; 64 * w < m_cols; ++w) {
            Word word = 0;
            int j = 64 * w;
            const int end = std::min(j + 64, m_cols);
            for (; j + 8 <= end; j += 8)
                word |= Nonzero8(bytes + j) << (j & 63);
            for (; j < end; ++j)
                word |= static_cast<Word>(bytes[j] != 0) << (j & 63);
            row[w] = word;
        }
        for (; w < m_words; ++w)
            row[w] = 0;
        // The density only orders the comparisons: every eighth row tells enough.
        if (i % 8 == 0)
            for (int k = 0; k < m_words; ++k)
                ones += 8 * CountOnes(row[k]);
    }
    // Only the order of the elements depends on this estimate, so an inexact one costs time but
    // changes no match.
    m_onesRare = 2 * ones < static_cast<long long>(m_rows) * m_cols;
}

void PlainMatcher::Prepare(const ProcessorState& st)
{
    m_objRows = std::clamp(st.m_nObjRows, 0, kMaxObject);
    m_objCols = std::clamp(st.m_nObjCols, 0, kMaxObject);
    const int R = m_objRows;
    const int C = m_objCols;
    m_elements.clear();
    // Four passes sort the elements: rarer value before commoner, and within each the whole-byte
    // shifts first.
    for (const bool rare : {true, false})
        for (const bool whole : {true, false})
            for (int r = 0; r < R; ++r)
                for (int k = 0; k < C; ++k) {
                    const bool one = st.m_object[r][k] != 0;
                    const int shift = C - 1 - k;
                    // With 20 object columns and a stride of 19, row 2, column 6 has shift 13:
                    // offset 2 * 19 * 8 - 1 = 303 and 5 bits.
                    if (st.m_mask[r][k] == 0 && (one == m_onesRare) == rare && ((shift & 7) == 0) == whole)
                        m_elements.push_back({r * m_stride * 8 - (shift >> 3), shift & 7, one ? Word{0} : ~Word{0}});
                }
    m_ones.assign(static_cast<std::size_t>(2) * R, 0);
    m_compared.assign(static_cast<std::size_t>(2) * R, 0);
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < C; ++k) {
            // Here bit k is the object's column k counted from the left, the order MatchesAt
            // compares in.
            const Word bit = Word{1} << (k & 63);
            if (st.m_object[r][k] != 0)
                m_ones[2 * r + (k >> 6)] |= bit;
            if (st.m_mask[r][k] == 0)
                m_compared[2 * r + (k >> 6)] |= bit;
        }
    m_valid.assign(static_cast<std::size_t>(m_words), 0);
    for (int w = 0; w < m_words; ++w) {
        // Positions C - 1 .. cols - 1 of this word.
        const int lo = std::max(C - 1 - 64 * w, 0);
        const int hi = std::min(m_cols - 64 * w, 64);
        // An object of 20 columns on 1000 gets bits 19 to 63 in word 0 and bits 0 to 39 in word
        // 15. The two tests also keep the shifts below 64, where they would be undefined.
        if (lo < hi)
            m_valid[w] = (hi == 64 ? ~Word{0} : (Word{1} << hi) - 1) & ~((Word{1} << lo) - 1);
    }
}

bool PlainMatcher::MatchesAt(int top, int j) const
{
    // Not negative, since the candidates come from m_valid, which starts at column C - 1.
    const int first = j - m_objCols + 1;
    const int b = first & 63;
    const int words = m_objCols > 64 ? 2 : 1;
    for (int r = 0; r < m_objRows; ++r) {
        const Word* row = m_frame.data() + static_cast<std::size_t>(top + r) * m_stride + kPad;
        for (int q = 0; q < words; ++q) {
            const int w = (first >> 6) + q;
            Word x = row[w] >> b;
            // For j = 130 and 20 columns, first is 111 and b is 47: word 1 gives 17 columns and
            // word 2 the rest. A shift by 64 is undefined, hence the test of b.
            if (b != 0 && w + 1 < m_words)
                x |= row[w + 1] << (64 - b);
            // m_compared is zero for don't-care elements and past the object's width, so stray
            // frame bits there do not count.
            if (((x ^ m_ones[2 * r + q]) & m_compared[2 * r + q]) != 0)
                return false;
        }
    }
    return true;
}

int PlainMatcher::Match(Localization* out, int max) const
{
    const int R = m_objRows;
    const int C = m_objCols;
    if (R == 0 || C == 0 || R > m_rows || C > m_cols)
        return 0;
    const Element* elems = m_elements.data();
    const int n = static_cast<int>(m_elements.size());
    const int first = std::min(n, kCheckWholeAfter);
#if defined(PLAIN_MATCHER_AVX2)
    const auto group = HasAvx2() ? Avx2Group : ScalarGroup;
#else
    const auto group = ScalarGroup;
#endif
    int found = 0;
    int written = 0;
    const int groups = m_words / kGroup;
    // i is the frame row under the object's bottom row; with 20 object rows it starts at 19, with
    // the top at row 0.
    for (int i = R - 1; i < m_rows; ++i) {
        const Byte* top =
            reinterpret_cast<const Byte*>(m_frame.data() + static_cast<std::size_t>(i - R + 1) * m_stride + kPad);
        Word cand[kMaxFrame / 64 + kGroup];
        // Begins with each allowed position alive; the elements only clear bits, so with nothing
        // to compare they all match.
        std::memcpy(cand, m_valid.data(), sizeof(Word) * m_words);
        int taken = 0;
#if defined(PLAIN_MATCHER_AVX2)
        if (HasAvx2()) {
            taken = Avx2Row(top, elems, first, groups, cand);
        } else
#endif
        {
            for (int w = 0; w < m_words; w += kGroup)
                taken = std::max(taken, ScalarGroup(top + 8 * w, elems, 0, first, cand + w));
        }
        // If taken is below first, each group ran empty early and the remaining elements have
        // nothing to test.
        if (taken == first && first < n) {
            // The count covers the whole output row, so one choice holds for all its groups.
            int left = 0;
            for (int w = 0; w < m_words; ++w)
                left += CountOnes(cand[w]);
            for (int w = 0; w < m_words; w += kGroup) {
                if (left > kFewLeft) {
                    group(top + 8 * w, elems, first, n, cand + w);
                    continue;
                }
                // v is a copy, so clearing bits in cand does not disturb the walk.
                for (int k = 0; k < kGroup; ++k)
                    for (Word v = cand[w + k]; v != 0; v &= v - 1) {
                        const int t = std::countr_zero(v);
                        if (!MatchesAt(i - R + 1, 64 * (w + k) + t))
                            cand[w + k] &= ~(Word{1} << t);
                    }
            }
        }
        for (int w = 0; w < m_words; ++w) {
            if (cand[w] == 0)
                continue;
            // found counts each match even when out is full, so a max of 0 just counts. Bit 5 of
            // word 2 is column 133 and is written as 134.
            found += CountOnes(cand[w]);
            for (Word v = cand[w]; v != 0 && written < max; v &= v - 1)
                out[written++] = Localization{64 * w + std::countr_zero(v) + 1, i + 1};
        }
    }
    return found;
}

}  // namespace morvek2::bench
