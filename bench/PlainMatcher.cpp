/*
 * Finds the placements of a masked object in a frame by testing up to 64 columns at once. Pack
 * turns the frame bytes into rows of bits, and Match compares them with the object and mask of the
 * state it is given. Pack must run first and again after the frame changes, while a new object
 * needs no repacking. The marks stay readable through Marked until the next Match.
 */
#include "PlainMatcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace morvek2::bench {

namespace {

// Zero words before each row keep row[w - 1] inside the buffer for shifts up to 191; shift 127 at
// w = 0 reaches two words back.
constexpr int kPad = 3;

struct Element {
    int row;
    int shift;  // the frame row moved towards higher columns by this much
    PlainMatcher::Word inv;
};

}  // namespace

void PlainMatcher::Pack(const ProcessorState& st)
{
    m_rows = std::clamp(st.m_nFrameRows, 0, kMaxFrame);
    m_cols = std::clamp(st.m_nFrameCols, 0, kMaxFrame);
    m_words = (m_cols + 63) / 64;
    m_stride = m_words + kPad;
    m_frame.assign(static_cast<std::size_t>(m_rows) * m_stride, 0);
    for (int i = 0; i < m_rows; ++i) {
        Word* row = m_frame.data() + static_cast<std::size_t>(i) * m_stride + kPad;
        int j = 0;
        // Eight bytes at a time: the top bit of each byte says "not zero",
        // and one multiply gathers the eight top bits.
        for (; j + 8 <= m_cols; j += 8) {
            Word x;
            std::memcpy(&x, &st.m_frame[i][j], 8);
            // The sum cannot carry into the next byte, and OR with x catches 0x80, whose low seven
            // bits are zero.
            const Word top = (((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x) & 0x8080808080808080ULL;
            row[j >> 6] |= (((top >> 7) * 0x0102040810204080ULL) >> 56) << (j & 63);
        }
        for (; j < m_cols; ++j)
            row[j >> 6] |= static_cast<Word>(st.m_frame[i][j] != 0) << (j & 63);
    }
}

int PlainMatcher::Match(const ProcessorState& st, Localization* out, int max)
{
    const int R = std::clamp(st.m_nObjRows, 0, kMaxObject);
    const int C = std::clamp(st.m_nObjCols, 0, kMaxObject);
    // Cleared before the early return, so an object that does not fit leaves no marks from an
    // earlier one.
    m_marks.assign(static_cast<std::size_t>(m_rows) * m_words, 0);
    if (R == 0 || C == 0 || R > m_rows || C > m_cols)
        return 0;
    std::vector<Element> elements;
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < C; ++k)
            if (st.m_mask[r][k] == 0)
                elements.push_back({r, C - 1 - k, st.m_object[r][k] != 0 ? Word{0} : ~Word{0}});

    int found = 0;
    for (int i = R - 1; i < m_rows; ++i) {
        const Word* top = m_frame.data() + static_cast<std::size_t>(i - R + 1) * m_stride + kPad;
        for (int w = 0; w < m_words; ++w) {
            // Positions C - 1 .. cols - 1 of this word.
            const int lo = std::max(C - 1 - 64 * w, 0);
            const int hi = std::min(m_cols - 64 * w, 64);
            if (lo >= hi)
                continue;
            // With C = 20 and 1000 columns, word 0 keeps bits 19 to 63 and word 15 bits 0 to 39. A
            // full word is separate because shifting by 64 is undefined.
            Word cand = (hi == 64 ? ~Word{0} : (Word{1} << hi) - 1) & ~((Word{1} << lo) - 1);
            for (const Element& e : elements) {
                const Word* row = top + static_cast<std::size_t>(e.row) * m_stride - (e.shift >> 6);
                const int b = e.shift & 63;
                // Shifting right in two steps keeps b = 0 defined: the previous word then
                // contributes nothing.
                const Word moved = (row[w] << b) | ((row[w - 1] >> 1) >> (63 - b));
                // inv flips the frame bits for a zero element, so a set bit means agreement either
                // way.
                cand &= moved ^ e.inv;
                if (cand == 0)
                    break;
            }
            m_marks[static_cast<std::size_t>(i) * m_words + w] = cand;
            if (cand != 0)
                found += std::popcount(cand);
        }
    }
    // A second pass lists at most max marks, lowest bit first, while found still counts them all.
    int n = 0;
    for (int i = 0; i < m_rows && n < max; ++i)
        for (int w = 0; w < m_words && n < max; ++w)
            for (Word v = m_marks[static_cast<std::size_t>(i) * m_words + w]; v != 0 && n < max; v &= v - 1)
                out[n++] = Localization{64 * w + std::countr_zero(v) + 1, i + 1};
    return found;
}

}  // namespace morvek2::bench
