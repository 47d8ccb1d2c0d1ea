#pragma once
// Test support: the stroke widths of a drawn glyph, as the horizontal runs of
// its ink in the middle third of its height, where the curves of a "0" are
// vertical strokes and a "1" is its stem alone.
#include "platform/Canvas.h"

#include <QRect>
#include <vector>

namespace support {

// Lengths of the runs of the ink colour along row y of the box, left to right.
inline std::vector<int> InkRuns(const platform::Canvas& c, const QRect& box, int y, platform::Color ink)
{
    std::vector<int> runs;
    int run = 0;
    for (int x = box.left(); x <= box.right() + 1; ++x) {
        if (x <= box.right() && c.GetPixel(x, y) == ink) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// The runs of every row in the middle third of the glyph's ink within the box;
// empty when the box has no ink.
inline std::vector<std::vector<int>> MiddleStemRuns(const platform::Canvas& c, const QRect& box, platform::Color ink)
{
    int top = -1, bottom = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (!InkRuns(c, box, y, ink).empty()) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    std::vector<std::vector<int>> rows;
    if (top < 0)
        return rows;
    const int third = (bottom - top + 1) / 3;
    for (int y = top + third; y <= bottom - third; ++y)
        rows.push_back(InkRuns(c, box, y, ink));
    return rows;
}

}  // namespace support
