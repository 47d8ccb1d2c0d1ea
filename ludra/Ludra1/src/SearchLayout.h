#pragma once
#include <QRect>

namespace ludra1 {

// Where the demonstration draws the medium: one cell per element, an element's box
// inside its cell, the wires between boxes. Shared by the painter and the click
// mapping so that a click lands on the digit it was drawn on.
struct SearchLayout {
    static constexpr int kCellW = 66;
    static constexpr int kCellH = 60;
    static constexpr int kBoxX = 13;  // box inside its cell
    static constexpr int kBoxY = 12;
    static constexpr int kBoxW = 40;
    static constexpr int kBoxH = 36;
    static constexpr int kLeft = 150;  // row labels and the signals entering the rows
    static constexpr int kTop = 130;   // title, α and the signals entering the columns
    static constexpr int kRight = 290;
    static constexpr int kBottom = 180;

    int rows;
    int cols;

    QRect Cell(int i, int j) const { return {kLeft + j * kCellW, kTop + i * kCellH, kCellW, kCellH}; }
    QRect Box(int i, int j) const { return {kLeft + j * kCellW + kBoxX, kTop + i * kCellH + kBoxY, kBoxW, kBoxH}; }
    // The feature digit facing column j, above the medium.
    QRect FeatureBox(int j) const { return {kLeft + j * kCellW + kBoxX + 6, 54, kBoxW - 12, 30}; }
    int GridRight() const { return kLeft + cols * kCellW; }
    int GridBottom() const { return kTop + rows * kCellH; }
    QSize Canvas() const { return {GridRight() + kRight, GridBottom() + kBottom}; }
};

}  // namespace ludra1
