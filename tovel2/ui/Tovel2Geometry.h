#pragma once
#include "labshell/CellGrid.h"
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

using labshell::BracketBottom;
using labshell::BracketTop;
using labshell::BracketX;
using labshell::CellOrigin;
using labshell::Corners;
using labshell::Point;

constexpr Corners CoverMark(int row, int cols) { return {17, 15 * row + 15, 10 * cols + 19, 15 * row + 27}; }

// The largest matrix's drawing: its outer right bracket and its last row.
constexpr int DrawingWidth(int maxCols) { return BracketX(3, maxCols) + 1 + labshell::kDrawingMargin; }
constexpr int DrawingHeight(int maxRows) { return BracketBottom(maxRows) + labshell::kDrawingMargin; }

}  // namespace tovel2
