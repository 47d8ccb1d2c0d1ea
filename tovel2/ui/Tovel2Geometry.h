#pragma once
#include "platform/PixelView.h"

// Where the view draws the matrix: every cell is 10 x 15 pixels, cell (0, 0) at
// (20, 15); rows and columns counted from 0. Rectangles are corner points.
namespace tovel2 {

inline constexpr int kBackWidth = 1024;
inline constexpr int kBackHeight = 768;
inline constexpr platform::Color kBackground = platform::Rgb(192, 192, 192);
inline constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

inline constexpr int kDigitCellHeight = 13;  // "Arial Cyr", bold

struct Point {
    int x, y;
};
struct Corners {
    int x1, y1, x2, y2;
};

constexpr Point CellOrigin(int row, int col) { return {10 * col + 20, 15 * row + 15}; }

// The four bracket lines, left to right; each runs from y = 15 to 15n + 15.
constexpr int BracketX(int index, int cols)
{
    constexpr int kLeft[] = {10, 15};
    return index < 2 ? kLeft[index] : 10 * cols + 20 + 5 * (index - 2);
}
constexpr int BracketTop() { return 15; }
constexpr int BracketBottom(int rows) { return 15 * rows + 15; }

constexpr Corners CoverMark(int row, int cols) { return {17, 15 * row + 15, 10 * cols + 19, 15 * row + 27}; }

}  // namespace tovel2
