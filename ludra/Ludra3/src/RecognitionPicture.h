#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "ludra3/RecognitionDemoTrace.h"

class QPainter;

namespace ludra3 {

class RecognitionDemoData;

// Where the recognition structure is drawn: the etalon and the frame on the
// left, and on the right one row per frame row: its window register, its
// comparison elements (one per etalon row) joined diagonally by the chain
// signals, and the occurrence mark at the end.
class RecognitionLayout {
public:
    RecognitionLayout(int frameRows, int frameCols, int etalonRows, int etalonCols);

    QSize CanvasSize() const;
    QRect EtalonCell(int t, int k) const;
    QRect FrameCell(int i, int j) const;
    QRect WindowCell(int i, int k) const;
    QRect Element(int i, int t) const;
    QRect Mark(int i) const;
    QRect EtalonHeaderCell(int t, int k) const;

    // What a click hits: 1 a frame cell, 2 an etalon cell, 0 nothing.
    int HitTest(QPoint pos, int& row, int& col) const;

private:
    int m_nFrameRows;
    int m_nFrameCols;
    int m_nEtalonRows;
    int m_nEtalonCols;
    int m_nFrameTop;
    int m_nMediumLeft;
    int m_nElementsLeft;
};

// Paints action `index` of the search of `data`.
void PaintRecognitionStep(QPainter& painter, const RecognitionDemoData& data, const RecognitionDemoTrace& trace,
                          int index);

}  // namespace ludra3
