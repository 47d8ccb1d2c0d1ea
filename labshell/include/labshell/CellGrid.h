#pragma once

namespace platform {
class Canvas;
}

// The digit grid the laboratory views draw: every cell is 10 x 15 pixels,
// cell (0, 0) at (20, 15), the grid between two pairs of bracket lines.
// Rectangles are corner points, drawn as closed outlines.
namespace labshell {

struct Point {
    int x, y;
};
struct Corners {
    int x1, y1, x2, y2;
};

// Room left beyond the last pixel of the largest drawing, as above and left of the grid.
inline constexpr int kDrawingMargin = 15;

constexpr Point CellOrigin(int row, int col) { return {10 * col + 20, 15 * row + 15}; }

// The four bracket lines, left to right; each runs from y = 15 to 15n + 15.
constexpr int BracketX(int index, int cols)
{
    constexpr int kLeft[] = {10, 15};
    return index < 2 ? kLeft[index] : 10 * cols + 20 + 5 * (index - 2);
}
constexpr int BracketTop() { return 15; }
constexpr int BracketBottom(int rows) { return 15 * rows + 15; }

// The four bracket lines of a rows x cols grid in black; with no grid (0 x 0)
// they have no length and nothing shows.
void DrawGridBrackets(platform::Canvas& screen, int rows, int cols);

}  // namespace labshell
