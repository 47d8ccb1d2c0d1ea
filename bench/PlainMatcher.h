#pragma once
// A plain bit-packed matcher, the yardstick of the fast engine: one thread,
// 64 frame positions per word, each output word checked element by element
// until it has no candidate left. No sharing between rows, no vectors.
#include <cstdint>
#include <vector>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2::bench {

class PlainMatcher {
public:
    using Word = std::uint64_t;

    // Packs the used frame of st (v != 0 is a one).
    void Pack(const ProcessorState& st);
    // Marks every position (i, j) where the R x C object of st with its
    // bottom-right element there agrees with the frame on every element
    // whose mask is 0. Returns the number of marks; the first max of them, in
    // row-major order, go to out as (column + 1, row + 1).
    int Match(const ProcessorState& st, Localization* out, int max);

    bool Marked(int i, int j) const
    {
        return ((m_marks[static_cast<std::size_t>(i) * m_words + static_cast<std::size_t>(j >> 6)] >> (j & 63)) & 1U) !=
               0;
    }

private:
    int m_rows = 0;
    int m_cols = 0;
    int m_words = 0;   // per row, without the padding
    int m_stride = 0;  // per row, with two zero words in front
    std::vector<Word> m_frame;
    std::vector<Word> m_marks;
};

}  // namespace morvek2::bench
