#pragma once
// A plain bit-packed matcher, the yardstick of the fast engine: one thread,
// 64 frame positions per word, each output position checked element by
// element, four words at a time where the processor has 32-byte vectors,
// until none of them has a candidate left. The elements that want the
// frame's rarer value come first, so that words die after one or two of them
// on a sparse frame, and among them those whose frame word lies a whole number
// of bytes away, which cost one read; the few positions a group still holds
// after many elements are checked whole, an object row at a time. Nothing is
// cleared or rebuilt per call: the frame's words are written over, the
// elements kept from one frame to the next. No sharing between rows.
#include <cstdint>
#include <vector>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2::bench {

class PlainMatcher {
public:
    using Word = std::uint64_t;

    // Packs the used frame of st (v != 0 is a one) and notes its rarer value.
    void Pack(const ProcessorState& st);
    // Takes the R x C object and mask of st for the frame packed last: the
    // compared elements, the rarer value's first.
    void Prepare(const ProcessorState& st);
    // Every position (i, j) where the prepared object with its bottom-right
    // element there agrees with the frame on every element whose mask is 0.
    // Returns their number; the first max of them, in row-major order, go to
    // out as (column + 1, row + 1).
    int Match(Localization* out, int max) const;

    struct Element {
        int offset;  // byte of its frame word from the top frame row's
        int bits;    // moved up by this much beyond whole bytes, 0 .. 7
        Word inv;    // all ones where the element wants a zero
    };

private:
    int m_rows = 0;
    int m_cols = 0;
    int m_words = 0;   // per row, rounded up to four
    int m_stride = 0;  // per row, with the padding in front
    bool m_onesRare = false;
    int m_objRows = 0;
    int m_objCols = 0;
    std::vector<Word> m_frame;
    std::vector<Word> m_valid;  // the positions an object's corner may take, per word
    std::vector<Element> m_elements;
    // The object's rows as bits: its ones and its compared elements, two words a row.
    std::vector<Word> m_ones;
    std::vector<Word> m_compared;
    bool MatchesAt(int top, int j) const;
};

}  // namespace morvek2::bench
