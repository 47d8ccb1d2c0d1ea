/*
 * Draws one step of the search: etalon and frame on the left, the comparison elements with their
 * window registers on the right, the legend below. RecognitionLayout turns 1-based rows and
 * columns into pixel rectangles, and both painting and hit testing use it, so a click finds the
 * cell that was drawn there. The step's event tells what to highlight; its state supplies the
 * windows, matches, chain signals and marks reached so far. Later drawing covers earlier drawing,
 * so the order of the blocks matters.
 */
#include "RecognitionPicture.h"

#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>

#include "ludra3/RecognitionDemoData.h"
#include "tovel3/RecognitionTrace.h"
#include "ludra/DemoDrawing.h"

using namespace tovel3;

namespace ludra3 {

namespace {

using namespace ludra::palette;
using ludra::DemoFont;
using ludra::DemoText;
using ludra::SignalColour;
using ludra::SignalLine;

// A pitch is the cell size plus the gap, here 30 + 2 pixels; the register cells below use 26 + 2.
constexpr int kCell = 30;
constexpr int kPitch = 32;
constexpr int kLeft = 44;
constexpr int kTop = 108;
constexpr int kRegCell = 26;
constexpr int kRegPitch = 28;
constexpr int kElemW = 76;
constexpr int kElemH = 38;
// The gaps between elements are 106 - 76 = 30 pixels across and 58 - 38 = 20 down. The chain lines
// in PaintRecognitionStep use the same 30 and 20 as plain numbers, so change them together.
constexpr int kElemPitchX = 106;
constexpr int kElemPitchY = 58;
constexpr int kMediumTop = kTop + 44;
// CanvasSize adds this band under the drawing, and the legend measures its lines from the top of
// it.
constexpr int kLegend = 148;

const QColor kWindow(255, 246, 200);
const QColor kMark(0, 165, 0);
const QColor kMarkFill(200, 240, 200);

// Leaves its pen and brush set in the painter, so code that draws shapes directly afterwards must
// set its own.
void Box(QPainter& p, const QRect& r, const QColor& fill, const QPen& pen)
{
    p.setPen(pen);
    p.setBrush(fill);
    p.drawRect(r);
}

// A state other than Any and One is shown as 0.
QString CellText(EtalonState e)
{
    return e == EtalonState::Any ? QStringLiteral("--") : e == EtalonState::One ? QStringLiteral("1") : "0";
}

QString Caption(const RecognitionTraceStep& step)
{
    switch (step.event.kind) {
    case RecognitionEventKind::SearchStart: return QStringLiteral("Начало поиска");
    case RecognitionEventKind::ColumnStart:
    case RecognitionEventKind::Element: return QStringLiteral("Столбец кадра %1").arg(step.state.column);
    case RecognitionEventKind::Listed:
    case RecognitionEventKind::NotFound: return QStringLiteral("Поиск окончен");
    }
    return {};
}

QString Summary(const RecognitionDemoTrace& trace, const RecognitionTraceStep& step)
{
    const RecognitionEvent& e = step.event;
    switch (e.kind) {
    case RecognitionEventKind::SearchStart: return QStringLiteral("окна загружены столбцом 1, метки очищены");
    case RecognitionEventKind::ColumnStart:
        return e.col == 1 ? QStringLiteral("цепочка сброшена: c[0] = 1")
                          : QStringLiteral("окна сдвинуты, вошёл столбец %1; c[0] = 1").arg(e.col);
    case RecognitionEventKind::Element: {
        // Each arg call replaces the lowest numbered marker left, wherever it occurs, so the calls
        // must follow the numbers and %3 is filled twice. With match 1 and incoming signal 1 the
        // end reads "c = 1 ∧ 1 = 1".
        QString text = QStringLiteral("элемент (%1, %2): совпадение %3, c = %4 ∧ %3 = %5")
                           .arg(e.row)
                           .arg(e.etalonRow)
                           .arg(e.match)
                           .arg(e.chainIn)
                           .arg(e.chainOut);
        if (e.marked == 1)
            text += QStringLiteral(" — вхождение [%1;%2]").arg(e.row).arg(e.col);
        return text;
    }
    case RecognitionEventKind::Listed: {
        QStringList places;
        // Printed as y, then x, to agree with the [row;column] form used for a single element's
        // mark.
        for (const OccurrencePos& o : trace.Occurrences())
            places << QStringLiteral("[%1;%2]").arg(o.y).arg(o.x);
        return QStringLiteral("вхождения: %1").arg(places.join(' '));
    }
    case RecognitionEventKind::NotFound: return QStringLiteral("вхождений нет");
    }
    return {};
}

}  // namespace

// The sizes push the parts apart: the frame starts below the etalon, and the medium right of the
// wider of the two. For a 4 × 6 frame and a 2 × 2 etalon the frame top is 108 + 64 + 64 = 236, the
// registers start at 44 + 192 + 56 = 292 and the elements at 292 + 56 + 44 = 392. m_nElementsLeft
// reads m_nMediumLeft, so the class must declare m_nMediumLeft first.
RecognitionLayout::RecognitionLayout(int frameRows, int frameCols, int etalonRows, int etalonCols)
    : m_nFrameRows(frameRows), m_nFrameCols(frameCols), m_nEtalonRows(etalonRows), m_nEtalonCols(etalonCols),
      m_nFrameTop(kTop + etalonRows * kPitch + 64),
      m_nMediumLeft(kLeft + std::max(frameCols, etalonCols) * kPitch + 56),
      m_nElementsLeft(m_nMediumLeft + etalonCols * kRegPitch + 44)
{
}

QSize RecognitionLayout::CanvasSize() const
{
    // The marks end 70 pixels right of the last element.
    const int width = m_nElementsLeft + (m_nEtalonRows - 1) * kElemPitchX + kElemW + 100;
    const int height = std::max(m_nFrameTop + m_nFrameRows * kPitch, kMediumTop + m_nFrameRows * kElemPitchY) + kLegend;
    // The legend's texts reach to x = 720 whatever the sizes, hence a least width of 760.
    return {std::max(width, 760), height};
}

QRect RecognitionLayout::EtalonCell(int t, int k) const
{
    return {kLeft + (k - 1) * kPitch, kTop + (t - 1) * kPitch, kCell, kCell};
}

QRect RecognitionLayout::FrameCell(int i, int j) const
{
    return {kLeft + (j - 1) * kPitch, m_nFrameTop + (i - 1) * kPitch, kCell, kCell};
}

// Register row i is centred on the height of element row i: (38 - 26) / 2 = 6 pixels down.
QRect RecognitionLayout::WindowCell(int i, int k) const
{
    return {m_nMediumLeft + (k - 1) * kRegPitch, kMediumTop + (i - 1) * kElemPitchY + (kElemH - kRegCell) / 2, kRegCell,
            kRegCell};
}

QRect RecognitionLayout::Element(int i, int t) const
{
    return {m_nElementsLeft + (t - 1) * kElemPitchX, kMediumTop + (i - 1) * kElemPitchY, kElemW, kElemH};
}

// Level with the last element of row i, whose output sets the mark; 6 pixels above and below
// centre it.
QRect RecognitionLayout::Mark(int i) const
{
    const QRect last = Element(i, m_nEtalonRows);
    return {last.right() + 40, last.top() + 6, 30, 26};
}

// Small copies of the etalon's cells centred over element column t. With three etalon columns the
// strip is 54 pixels wide and starts 27 left of the centre.
QRect RecognitionLayout::EtalonHeaderCell(int t, int k) const
{
    const QRect e = Element(1, t);
    const int width = m_nEtalonCols * 18;
    return {e.center().x() - width / 2 + (k - 1) * 18, kTop - 2, 17, 20};
}

// Returns 1 for a frame cell, 2 for an etalon cell and 0 for neither. On 0 row and col keep their
// old values, so the caller must look at the result first. The 2-pixel gaps between cells count as
// neither.
int RecognitionLayout::HitTest(QPoint pos, int& row, int& col) const
{
    for (int i = 1; i <= m_nFrameRows; ++i)
        for (int j = 1; j <= m_nFrameCols; ++j)
            if (FrameCell(i, j).contains(pos)) {
                row = i;
                col = j;
                return 1;
            }
    for (int t = 1; t <= m_nEtalonRows; ++t)
        for (int k = 1; k <= m_nEtalonCols; ++k)
            if (EtalonCell(t, k).contains(pos)) {
                row = t;
                col = k;
                return 2;
            }
    return 0;
}

void PaintRecognitionStep(QPainter& p, const RecognitionDemoData& data, const RecognitionDemoTrace& trace, int index)
{
    const int R = data.FrameRows();
    const int C = data.FrameCols();
    const int n = data.EtalonRows();
    const int m = data.EtalonCols();
    const RecognitionLayout layout(R, C, n, m);
    const QSize size = layout.CanvasSize();
    // Cleared before the index is checked, so a step that does not exist gives a blank canvas.
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (index < 0 || index >= trace.Count())
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const RecognitionTraceStep& step = trace.StateAt(index);
    const RecognitionState& s = step.state;
    const RecognitionEvent& e = step.event;
    // The event's row, etalon row and mismatch are used for highlighting only when an element
    // fired.
    const bool fired = e.kind == RecognitionEventKind::Element;
    // Stays 0 until the first column's step; the checks for j > 0 below keep that state from being
    // treated as a column.
    const int j = s.column;

    ludra::DemoHeading(p, size.width(), Caption(step), Summary(trace, step));

    // The etalon, as the elements hold it.
    DemoText(p, QRect(kLeft - 30, kTop - 30, 300, 22), QStringLiteral("Эталон %1 × %2").arg(n).arg(m), kText,
             DemoFont(17, true), Qt::AlignLeft | Qt::AlignVCenter);
    for (int t = 1; t <= n; ++t) {
        DemoText(p, QRect(kLeft - 30, layout.EtalonCell(t, 1).top(), 24, kCell), QString::number(t), kDim,
                 DemoFont(14));
        for (int k = 1; k <= m; ++k) {
            const QRect r = layout.EtalonCell(t, k);
            const bool row = fired && e.etalonRow == t;
            const bool bad = row && e.mismatch == k;
            Box(p, r, row ? kFired : QColor(Qt::white),
                bad   ? QPen(kSignalOne, 3)
                : row ? QPen(kFiredBorder, 2)
                      : QPen(kText, 1));
            const EtalonState v = data.Etalon(t, k);
            DemoText(p, r, CellText(v), v == EtalonState::Any ? QColor(120, 60, 160) : kText, DemoFont(17, true));
        }
    }

    // The frame with the window that is inside the medium now and the marks so far.
    const QRect f11 = layout.FrameCell(1, 1);
    DemoText(p, QRect(kLeft - 30, f11.top() - 54, 300, 22), QStringLiteral("Кадр %1 × %2").arg(R).arg(C), kText,
             DemoFont(17, true), Qt::AlignLeft | Qt::AlignVCenter);
    // The window covers the last m columns up to j, cut off at the frame's left edge: with m = 3,
    // j = 5 gives columns 3 to 5, and j = 2 gives 1 to 2.
    const int first = std::max(1, j - m + 1);
    if (j > 0)
        p.fillRect(QRect(layout.FrameCell(1, first).topLeft() - QPoint(2, 2),
                         layout.FrameCell(R, j).bottomRight() + QPoint(3, 3)),
                   kWindow);
    for (int c = 1; c <= C; ++c)
        DemoText(p, QRect(layout.FrameCell(1, c).left(), f11.top() - 26, kCell, 22), QString::number(c),
                 c == j ? kText : kDim, DemoFont(14, c == j));
    for (int i = 1; i <= R; ++i) {
        DemoText(p, QRect(kLeft - 30, layout.FrameCell(i, 1).top(), 24, kCell), QString::number(i), kDim, DemoFont(14));
        for (int c = 1; c <= C; ++c) {
            const QRect r = layout.FrameCell(i, c);
            const bool inWindow = j > 0 && c >= first && c <= j;
            const bool compared = fired && e.row == i && inWindow;
            // The mismatch is a position in the window, turned here into a frame column: m = 3, j
            // = 5 and mismatch 2 give column 4. A mismatch in the filling left of the frame has no
            // frame cell and shows only in the register.
            const bool bad = compared && e.mismatch > 0 && c == j - m + e.mismatch;
            // A mark outranks the window colour, and the firing element's row outranks both.
            QColor fill = s.Result(i, c) == 1 ? kMarkFill : inWindow ? kWindow : QColor(Qt::white);
            Box(p, r, compared ? kFired : fill,
                bad        ? QPen(kSignalOne, 3)
                : compared ? QPen(kFiredBorder, 2)
                           : QPen(kText, 1));
            DemoText(p, r, QString::number(data.FrameBit(i, c)), kText, DemoFont(17, true));
        }
    }
    // A separate pass after all cells, or the cells drawn later would cover parts of the outlines.
    // A mark stands at the bottom right corner of an occurrence, so for a 2 × 3 etalon a mark at
    // [4;5] outlines rows 3 to 4 and columns 3 to 5.
    for (int i = 1; i <= R; ++i)
        for (int c = 1; c <= C; ++c)
            if (s.Result(i, c) == 1) {
                p.setPen(QPen(kMark, 3));
                // Without this the fill left by the last Box would hide the digits.
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(layout.FrameCell(i - n + 1, c - m + 1).topLeft() - QPoint(3, 3),
                                 layout.FrameCell(i, c).bottomRight() + QPoint(3, 3)));
            }

    // The medium: a header with the etalon row each column of elements holds.
    const QRect e11 = layout.Element(1, 1);
    DemoText(p, QRect(layout.WindowCell(1, 1).left(), kTop - 30, 160, 22), QStringLiteral("окно"), kText,
             DemoFont(16, true), Qt::AlignLeft | Qt::AlignVCenter);
    DemoText(p, QRect(e11.left(), kTop - 30, 400, 22), QStringLiteral("элементы сравнения (строка эталона)"), kText,
             DemoFont(16, true), Qt::AlignLeft | Qt::AlignVCenter);
    DemoText(p, QRect(layout.Mark(1).left() - 14, kTop - 30, 80, 22), QStringLiteral("метка"), kText,
             DemoFont(16, true));
    for (int t = 1; t <= n; ++t)
        for (int k = 1; k <= m; ++k) {
            const QRect r = layout.EtalonHeaderCell(t, k);
            const EtalonState v = data.Etalon(t, k);
            Box(p, r, QColor(245, 245, 245), QPen(kDim, 1));
            DemoText(p, r, CellText(v), v == EtalonState::Any ? QColor(120, 60, 160) : kText, DemoFont(13, true));
        }

    for (int i = 1; i <= R; ++i) {
        // The window register of frame row i; cells left of the frame hold the zero filling.
        for (int k = 1; k <= m; ++k) {
            const QRect r = layout.WindowCell(i, k);
            // Before column 1's step the windows already hold column 1.
            const bool filling = std::max(j, 1) - m + k < 1;
            const bool compared = fired && e.row == i;
            const bool bad = compared && e.mismatch == k;
            QPen pen = bad ? QPen(kSignalOne, 3) : compared ? QPen(kFiredBorder, 2) : QPen(kText, 1);
            // Filling cells get a dashed border: with m = 3 in column 1 these are cells 1 and 2. A
            // mismatching one keeps its solid border so that it stands out.
            if (filling && !bad)
                pen.setStyle(Qt::DashLine);
            Box(p, r, compared ? kFired : QColor(Qt::white), pen);
            DemoText(p, r, QString::number(s.Window(i, k)), filling ? kDim : kText, DemoFont(15, true));
        }
        DemoText(p, QRect(layout.WindowCell(i, 1).left() - 34, layout.WindowCell(i, 1).top(), 30, kRegCell),
                 QString::number(i), kDim, DemoFont(14));

        for (int t = 1; t <= n; ++t) {
            const QRect box = layout.Element(i, t);
            // The chain signal into the element: c[0] = 1 into the first, the reset 0 in row 1,
            // else what element (i - 1, t - 1) passed on.
            int in = -1;
            // Before the first column no signal has arrived, so the input stays -1, the legend's
            // third state. Later, element (3, 2), for example, takes what (2, 1) put out.
            if (j > 0)
                in = t == 1 ? 1 : i == 1 ? 0 : s.ChainOut(i - 1, t - 1);
            // The start, 30 left and 20 up, is the bottom right corner of element (i - 1, t - 1),
            // so the line joins diagonal neighbours.
            SignalLine(p, box.topLeft() - QPoint(30, 20), box.topLeft(), in);
            // Only inputs from the border need a number here; the others are labelled at the
            // output of the element they come from.
            if (t == 1 || i == 1)
                DemoText(p, QRect(box.left() - 46, box.top() - 30, 20, 18), in < 0 ? QString() : QString::number(in),
                         SignalColour(in), DemoFont(14, true));
            const int out = s.ChainOut(i, t);
            // The bottom row has no elements below to draw its outgoing lines, so it gets short
            // stubs. The last etalon row is left out because its output goes to the mark.
            if (i == R && t < n)
                SignalLine(p, box.bottomRight() + QPoint(1, 1), box.bottomRight() + QPoint(24, 16), out);
        }
        // Boxes come after the row's incoming lines, so their borders lie over the line ends.
        for (int t = 1; t <= n; ++t) {
            const QRect box = layout.Element(i, t);
            const bool now = fired && e.row == i && e.etalonRow == t;
            Box(p, box, now ? kFired : QColor(Qt::white), now ? QPen(kFiredBorder, 4) : QPen(kText, 1.5));
            DemoText(p, QRect(box.left() + 4, box.top() + 1, 40, 15), QStringLiteral("%1,%2").arg(i).arg(t), kDim,
                     DemoFont(12));
            const int match = s.Match(i, t);
            // A negative match means that the element has not compared yet in this state.
            const QString word = match < 0    ? QStringLiteral("—")
                                 : match == 1 ? QStringLiteral("=")
                                              : QStringLiteral("≠");
            DemoText(p, QRect(box.left(), box.top() + 8, box.width(), box.height() - 8), word,
                     match < 0    ? kDim
                     : match == 1 ? kMark
                                  : kSignalOne,
                     DemoFont(22, true));
            const int out = s.ChainOut(i, t);
            if (out >= 0)
                DemoText(p, QRect(box.right() + 4, box.bottom() - 2, 18, 18), QString::number(out), SignalColour(out),
                         DemoFont(14, true));
        }
        // The last element's output sets the mark where the whole etalon fits.
        const QRect last = layout.Element(i, n);
        const QRect mark = layout.Mark(i);
        // QRect::right() is the last pixel inside the box, hence the + 1 to start just outside it.
        SignalLine(p, {last.right() + 1, mark.center().y()}, {mark.left(), mark.center().y()}, s.ChainOut(i, n));
        // Shows the mark of the current column only; those of earlier columns are seen in the
        // frame. The test of j comes first so that Result is not asked for column 0.
        const bool marked = j > 0 && s.Result(i, j) == 1;
        Box(p, mark, marked ? kMarkFill : QColor(Qt::white), marked ? QPen(kMark, 3) : QPen(kText, 1));
        if (marked)
            DemoText(p, mark, QStringLiteral("1"), kMark, DemoFont(16, true));
    }

    // Legend.
    const int ly = size.height() - kLegend + 14;
    struct Key {
        int value;
        QString text;
    };
    // The values are those SignalLine gets for the chain above, so the legend shows the same line
    // styles.
    const Key keys[] = {{1, QStringLiteral("сигнал цепочки 1")},
                        {0, QStringLiteral("сигнал цепочки 0")},
                        {-1, QStringLiteral("ещё не дошёл")}};
    int lx = 16;
    for (const Key& k : keys) {
        SignalLine(p, {lx, ly + 10}, {lx + 36, ly + 10}, k.value);
        DemoText(p, QRect(lx + 44, ly, 200, 22), k.text, kText, DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
        lx += 230;
    }
    Box(p, QRect(16, ly + 30, 30, 20), kFired, QPen(kFiredBorder, 3));
    DemoText(p, QRect(56, ly + 28, 330, 24), QStringLiteral("сработавший элемент и то, что он сравнивает"), kText,
             DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRect(410, ly + 30, 30, 20), kWindow);
    DemoText(p, QRect(450, ly + 28, 260, 24), QStringLiteral("окно в кадре"), kText, DemoFont(15),
             Qt::AlignLeft | Qt::AlignVCenter);
    Box(p, QRect(16, ly + 60, 30, 20), kMarkFill, QPen(kMark, 3));
    DemoText(p, QRect(56, ly + 58, 600, 24), QStringLiteral("вхождение, метка в его правом нижнем углу"), kText,
             DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
    DemoText(p, QRect(16, ly + 86, 700, 24),
             QStringLiteral("«--» — любое значение;  = / ≠ — строка окна совпала / не совпала со строкой эталона"),
             kText, DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
    DemoText(p, QRect(16, ly + 112, 700, 24),
             QStringLiteral("Щелчок по ячейке кадра меняет бит, по ячейке эталона: 0 → 1 → «--» → 0."), kDim,
             DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace ludra3
