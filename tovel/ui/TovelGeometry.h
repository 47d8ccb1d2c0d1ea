#pragma once
#include "labshell/CellGrid.h"
#include "platform/PixelView.h"

// Where the view draws the medium: every cell is 10 x 15 pixels, cell (0, 0)
// at (20, 15). Rectangles are corner points, drawn as closed outlines.
namespace tovel {

inline constexpr int kBackWidth = 1024;
inline constexpr int kBackHeight = 768;
inline constexpr int kClearWidth = 800;  // the area a new picture clears
inline constexpr int kClearHeight = 600;
inline constexpr platform::Color kBackground = platform::Rgb(192, 192, 192);
inline constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

inline constexpr int kDigitCellHeight = 13;  // "Arial Cyr", bold
inline constexpr int kLabelCellHeight = 17;  // "Times New Roman Cyr", normal

using labshell::BracketBottom;
using labshell::BracketTop;
using labshell::BracketX;
using labshell::CellOrigin;
using labshell::Corners;
using labshell::Point;

constexpr Corners MinimumMark(int row, int cols) { return {18, 15 * row + 16, 10 * cols + 18, 15 * row + 26}; }
constexpr Corners NearestGreaterMark(int row, int cols) { return {17, 15 * row + 15, 10 * cols + 19, 15 * row + 27}; }

constexpr Point FeatureLabel(int rows) { return {20, 15 * rows + 15}; }
constexpr Point FeatureDigit(int col, int rows) { return {10 * col + 17, 15 * rows + 30}; }

// The largest medium's drawing: its outer right bracket and its feature line.
constexpr int DrawingWidth(int maxCols) { return BracketX(3, maxCols) + 1 + labshell::kDrawingMargin; }
constexpr int DrawingHeight(int maxRows)
{
    return FeatureDigit(0, maxRows).y + kLabelCellHeight + labshell::kDrawingMargin;
}

}  // namespace tovel
