#pragma once
#include "labshell/CellGrid.h"
#include "platform/PixelView.h"

// Where the view draws: the etalon panel on the left of the screen, the frame panel
// from x 360. Cells are 10 x 15 pixels; rows and columns count from 1.
namespace tovel3 {

inline constexpr int kLeftWidth = 360;
inline constexpr int kRightWidth = 624;
inline constexpr int kBackWidth = 1024;
inline constexpr int kPanelHeight = 768;
inline constexpr int kRightOnScreen = 360;  // screen x of the frame panel's x 0, and the width shown
inline constexpr int kClearWidth = 400;     // the area a new picture clears
inline constexpr int kClearHeight = 600;

inline constexpr platform::Color kBackground = platform::Rgb(192, 192, 192);
inline constexpr platform::Color kFace = platform::Rgb(190, 190, 190);
inline constexpr platform::Color kErase = platform::Rgb(195, 195, 195);
inline constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

inline constexpr int kDigitCellHeight = 13;  // "Arial", bold
inline constexpr int kLabelCellHeight = 17;  // "Times New Roman Cyr", bold

using labshell::Corners;  // a closed outline through both corners
using labshell::Point;

inline constexpr Point kLabel{20, 0};  // "Элемент:" and "Кадр:", each in its panel
inline constexpr Point kFirstEtalonCell{20, 15};

constexpr Point EtalonCell(int t, int k) { return {10 * k + 10, 15 * t}; }
constexpr Point FrameCell(int i, int j) { return {10 * j + 20, 15 * i}; }

// The four bracket lines, left to right; each from y = 15 to 15 * rows + 15.
constexpr int EtalonBracketX(int index, int cols)
{
    return index < 2 ? 10 + 5 * index : 10 * cols + 20 + 5 * (index - 2);
}
constexpr int FrameBracketX(int index, int cols)
{
    return index < 2 ? 20 + 5 * index : 10 * cols + 30 + 5 * (index - 2);
}
constexpr int BracketTop() { return 15; }
constexpr int BracketBottom(int rows) { return 15 * rows + 15; }

// The largest frame's drawing: its outer right bracket on the screen and its last row.
constexpr int DrawingWidth(int maxCols)
{
    return kRightOnScreen + FrameBracketX(3, maxCols) + 1 + labshell::kDrawingMargin;
}
constexpr int DrawingHeight(int maxRows) { return BracketBottom(maxRows) + labshell::kDrawingMargin; }

// The outlines of an occurrence with its bottom-right corner at column x, row y,
// for an n x m etalon, in frame-panel coordinates.
constexpr Corners OuterOutline(int x, int y, int n, int m)
{
    return {10 * (x - m) + 27, 15 * (y - n) + 14, 10 * x + 27, 15 * y + 14};
}
constexpr Corners InnerOutline(int x, int y, int n, int m)
{
    return {10 * (x - m) + 28, 15 * (y - n) + 15, 10 * x + 26, 15 * y + 13};
}

}  // namespace tovel3
