#pragma once
// Test support: the stroke widths of a drawn glyph, as the horizontal runs of
// its ink in the middle third of its height, where the curves of a "0" are
// vertical strokes and a "1" is its stem alone. Pictures are device pixels
// (Canvas::Picture of the glyph's cell), so widths grow with the scale.
#include "platform/PixelView.h"

#include <QImage>
#include <vector>

namespace platform::test {

// Lengths of the runs of the ink colour along row y, left to right.
inline std::vector<int> InkRuns(const QImage& picture, int y, platform::Color ink)
{
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x <= picture.width(); ++x) {
        if (x < picture.width() && (picture.pixel(x, y) & 0xFFFFFFu) == ink) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// The runs of every row in the middle third of the picture's ink; empty when
// it has no ink.
inline std::vector<std::vector<int>> MiddleStemRuns(const QImage& picture, platform::Color ink)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        if (!InkRuns(picture, y, ink).empty()) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    std::vector<std::vector<int>> rows;
    if (top < 0)
        return rows;
    const int third = (bottom - top + 1) / 3;
    for (int y = top + third; y <= bottom - third; ++y)
        rows.push_back(InkRuns(picture, y, ink));
    return rows;
}

}  // namespace platform::test
