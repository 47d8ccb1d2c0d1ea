#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "ludra2/CoverDemoTrace.h"

class QPainter;

namespace ludra2 {

// Where the minimum-cover medium is drawn: one box per element, the signal
// lines between the boxes, the mask and column numbers above, the chosen-column
// digits C(i) on the left and the row ends on the right.
class CoverLayout {
public:
    CoverLayout(int rows, int cols) : m_nRows(rows), m_nCols(cols) {}

    QSize CanvasSize() const;
    // The box of element (row, col), counted from 1.
    QRect Box(int row, int col) const;
    // The element whose box holds the point; false when none does.
    bool ElementAt(QPoint pos, int& row, int& col) const;

private:
    int m_nRows;
    int m_nCols;
};

// Paints action `index` of the trace.
void PaintCoverStep(QPainter& painter, const CoverDemoTrace& trace, int index);

}  // namespace ludra2
