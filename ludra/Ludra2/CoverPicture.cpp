/*
 * Draws one step of a recorded cover run as a picture: a grid of elements with the signals between
 * them, the mask above, the chosen-column digits on the left and the results on the right and
 * below. CoverLayout holds the geometry, so that painting and finding the element under a point
 * agree on where a box lies. PaintCoverStep reads the event and state stored with the step, turns
 * them into heading text through Caption and Summary, and then paints from back to front. Signals
 * belong to one phase at a time, so column signals appear for column events and row signals for
 * row events. Rows and columns count from 1 throughout.
 */
#include "CoverPicture.h"

#include <QPainter>
#include <QPen>
#include <QStringList>

#include "tovel2/CoverTrace.h"
#include "ludra/DemoDrawing.h"

using namespace tovel2;

namespace ludra2 {

namespace {

using namespace ludra::palette;
using ludra::DemoFont;
using ludra::DemoText;
using ludra::SignalColour;
using ludra::SignalLine;

// The cell of element (1, 1) starts at (170, 160). The row heads use the space to its left, and
// the column heads start 90 pixels above it, below the heading.
constexpr int kLeft = 170;
constexpr int kTop = 160;
// The pitch is the distance from one box to the next. With boxes of 58 by 40 it leaves gaps of 92
// - 58 = 34 pixels across and 62 - 40 = 22 down, where the signal lines and their values go.
constexpr int kPitchX = 92;
constexpr int kPitchY = 62;
constexpr int kBoxX = 14;
constexpr int kBoxY = 11;
constexpr int kBoxW = 58;
constexpr int kBoxH = 40;
// Must hold the row results, which start 22 pixels right of the grid and are up to 160 wide: 182
// of the 210 pixels.
constexpr int kRightPane = 210;
// The legend's last text ends 46 + 58 + 24 = 128 pixels below the grid, so another legend line
// needs a larger value here.
constexpr int kBottomPane = 130;

const QColor kChosen(210, 228, 255);
// The tests look for exactly this green in the rendered image, so a change here has to be made
// there too.
const QColor kCover(0, 165, 0);

// The value of a signal line, beside it, in the line's colour; nothing while not reached.
void SignalValue(QPainter& p, QPoint at, int value)
{
    if (value < 0)
        return;
    DemoText(p, QRect(at, QSize(18, 18)), QString::number(value), SignalColour(value), DemoFont(15, true));
}

// The start and chosen events count as part of the phase, so the signals that decided the choice
// are still drawn on the step that announces it.
bool IsColumnPhase(CoverEventKind k)
{
    return k == CoverEventKind::ColumnPhaseStart || k == CoverEventKind::ColumnElement ||
           k == CoverEventKind::ColumnEnd || k == CoverEventKind::ColumnPassAgain || k == CoverEventKind::ColumnChosen;
}

bool IsRowPhase(CoverEventKind k)
{
    return k == CoverEventKind::RowPhaseStart || k == CoverEventKind::RowElement || k == CoverEventKind::RowEnd ||
           k == CoverEventKind::RowPassAgain || k == CoverEventKind::RowChosen;
}

QString Caption(const CoverTraceStep& step)
{
    const CoverEventKind k = step.event.kind;
    if (k == CoverEventKind::RunStart)
        return QStringLiteral("Начало работы: покрытие пусто");
    if (k == CoverEventKind::Covered)
        return QStringLiteral("Работа окончена: все столбцы покрыты");
    if (k == CoverEventKind::Looped)
        return QStringLiteral("Предел проходов превышен");
    // The kinds outside both phases have returned above, so a kind that is not a column one is
    // captioned as a row choice.
    QString text = QStringLiteral("Шаг покрытия %1 · %2")
                       .arg(step.step)
                       .arg(IsColumnPhase(k) ? QStringLiteral("выбор столбца") : QStringLiteral("выбор строки"));
    // A pass number of zero means the step belongs to no pass, and the caption leaves it out.
    if (step.pass > 0)
        text += QStringLiteral(" · проход %1").arg(step.pass);
    return text;
}

// Writes the digits without separators. std::int8_t is promoted to int in the call, so the values
// come out as numbers and not as characters.
QString Bits(const std::vector<std::int8_t>& bits)
{
    QString text;
    for (std::int8_t b : bits)
        text += QString::number(b);
    return text;
}

// One line on the drawing itself: what this action did.
QString Summary(const CoverTraceStep& step, const CCoverTrace& trace)
{
    const CoverEvent& e = step.event;
    const CoverState& s = step.state;
    switch (e.kind) {
    case CoverEventKind::RunStart: return QStringLiteral("||MX|| = %1: все столбцы ещё не покрыты").arg(Bits(s.mask));
    case CoverEventKind::ColumnPhaseStart: return QStringLiteral("все триггеры T := y = %1").arg(trace.TrigInit());
    case CoverEventKind::ColumnElement:
        return QStringLiteral("элемент (%1, %2): ξ %3 → %4, T := %5")
            .arg(e.row)
            .arg(e.col)
            .arg(e.in)
            .arg(e.out)
            .arg(e.newTrigger);
    case CoverEventKind::ColumnEnd:
        return e.out == 0 ? QStringLiteral("столбец %1 исчерпан: ξ вышел нулём").arg(e.col)
                          : QStringLiteral("столбец %1 не исчерпан: ξ вышел единицей").arg(e.col);
    case CoverEventKind::ColumnPassAgain: return QStringLiteral("ни один столбец не исчерпан — нужен ещё проход");
    // One arg() call fills both places, because QString::arg replaces every occurrence of the
    // lowest-numbered marker.
    case CoverEventKind::ColumnChosen: return QStringLiteral("выбран столбец %1; C(i) = d(i, %1)").arg(e.col);
    case CoverEventKind::RowPhaseStart: return QStringLiteral("все триггеры U := y = %1").arg(trace.TrigInit());
    case CoverEventKind::RowElement:
        return QStringLiteral("элемент (%1, %2): φ %3 → %4, U := %5")
            .arg(e.row)
            .arg(e.col)
            .arg(e.in)
            .arg(e.out)
            .arg(e.newTrigger);
    case CoverEventKind::RowEnd:
        return e.out == 0 ? QStringLiteral("строка %1 исчерпана: φ вышел нулём").arg(e.row)
                          : QStringLiteral("строка %1 не исчерпана: φ вышел единицей").arg(e.row);
    case CoverEventKind::RowPassAgain: return QStringLiteral("ни одна строка не исчерпана — нужен ещё проход");
    case CoverEventKind::RowChosen:
        return QStringLiteral("строка %1 в покрытии; ||MX|| = %2").arg(e.row).arg(Bits(s.mask));
    case CoverEventKind::Covered:
    // Both endings list the rows held in the cover, in ascending order and not in the order they
    // were chosen: rows chosen as 3, 5, 2 read "2, 3, 5".
    case CoverEventKind::Looped: {
        QStringList rows;
        for (int i = 1; i <= s.rows; ++i)
            if (s.InCover(i) == 1)
                rows << QString::number(i);
        return QStringLiteral("покрытие: строки %1").arg(rows.join(QStringLiteral(", ")));
    }
    }
    return {};
}

}  // namespace

// Grid plus margins: 7 rows and 5 columns give 170 + 5 * 92 + 210 = 840 by 160 + 7 * 62 + 130 =
// 724 pixels.
QSize CoverLayout::CanvasSize() const
{
    return {kLeft + m_nCols * kPitchX + kRightPane, kTop + m_nRows * kPitchY + kBottomPane};
}

// Steps by whole cells and then insets the box. Box(2, 3) starts at x = 170 + 2 * 92 + 14 = 368
// and y = 160 + 62 + 11 = 233.
QRect CoverLayout::Box(int row, int col) const
{
    return {kLeft + (col - 1) * kPitchX + kBoxX, kTop + (row - 1) * kPitchY + kBoxY, kBoxW, kBoxH};
}

// Tests the point against the same rectangles that are painted. A point in a gap or margin gives
// false and leaves row and col as the caller set them.
bool CoverLayout::ElementAt(QPoint pos, int& row, int& col) const
{
    for (int i = 1; i <= m_nRows; ++i)
        for (int j = 1; j <= m_nCols; ++j)
            if (Box(i, j).contains(pos)) {
                row = i;
                col = j;
                return true;
            }
    return false;
}

// The painting order matters, since later shapes cover earlier ones: bands first, then heads and
// signal lines, then the element boxes, and the cover frames over them.
void PaintCoverStep(QPainter& p, const CCoverTrace& trace, int index)
{
    const int n = trace.Rows();
    const int m = trace.Cols();
    const CoverLayout layout(n, m);
    const QSize size = layout.CanvasSize();
    // The sheet is cleared before the index is checked, so an index out of range leaves a blank
    // white canvas and not the previous picture.
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (index < 0 || index >= static_cast<int>(trace.Steps().size()))
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const CoverTraceStep& step = trace.Steps()[static_cast<std::size_t>(index)];
    const CoverState& s = step.state;
    const CoverEvent& e = step.event;
    // These flags gate the signal drawing below. Outside its own phase a signal is passed on as
    // -1, even if the state still holds a value for it.
    const bool columnPhase = IsColumnPhase(e.kind);
    const bool rowPhase = IsRowPhase(e.kind);
    const int right = kLeft + m * kPitchX;
    const int bottom = kTop + n * kPitchY;

    ludra::DemoHeading(p, size.width(), Caption(step), Summary(step, trace));

    // The chosen column and row lie on a light band.
    if (s.chosenColumn > 0)
        p.fillRect(QRect(kLeft + (s.chosenColumn - 1) * kPitchX + 4, kTop - 90, kPitchX - 8, bottom - kTop + 124),
                   kChosen);
    // The band runs from x = 70, left of the C(i) box, to 150 pixels right of the grid, so it
    // joins the row's digit, its elements and its result.
    if (s.chosenRow > 0)
        p.fillRect(QRect(kLeft - 100, kTop + (s.chosenRow - 1) * kPitchY + 4, right - kLeft + 100 + 150, kPitchY - 8),
                   kChosen);

    // Column heads: the number, the mask element and the boundary signal xi0.
    const QFont small = DemoFont(14);
    DemoText(p, QRect(10, kTop - 88, kLeft - 20, 22), QStringLiteral("столбец"), kDim, small, Qt::AlignRight);
    DemoText(p, QRect(10, kTop - 64, kLeft - 20, 26), QStringLiteral("||MX||"), kText, DemoFont(16, true),
             Qt::AlignRight);
    DemoText(p, QRect(10, kTop - 38, kLeft - 20, 20), QStringLiteral("ξ0 = %1").arg(trace.Xi0()), kText,
             DemoFont(16, true), Qt::AlignRight);
    for (int j = 1; j <= m; ++j) {
        const int cx = kLeft + (j - 1) * kPitchX + kBoxX + kBoxW / 2;
        // A mask digit of 1 means the column still waits to be covered. Such columns get a yellow
        // box and dark text, the others grey.
        const bool uncovered = s.Mask(j) == 1;
        DemoText(p, QRect(cx - 20, kTop - 88, 40, 22), QString::number(j), uncovered ? kText : kDim,
                 DemoFont(16, true));
        const QRect maskBox(cx - 16, kTop - 64, 32, 26);
        p.setPen(QPen(kText, 1));
        p.setBrush(uncovered ? QColor(255, 244, 205) : QColor(225, 225, 225));
        p.drawRect(maskBox);
        DemoText(p, maskBox, QString::number(s.Mask(j)), uncovered ? kText : kDim, DemoFont(17, true));
        // The boundary signal counts as arrived once the element in row 1 has put out its own
        // signal; until then the line is drawn as not reached, whatever Xi0 is.
        const int entered = columnPhase ? s.Xi(1, j) : -1;
        SignalLine(p, {cx, kTop - 36}, {cx, kTop + kBoxY}, entered < 0 ? -1 : trace.Xi0());
    }

    // Row heads: the number, C(i) and the boundary signal phi0.
    DemoText(p, QRect(4, kTop - 16, 60, 20), QStringLiteral("строка"), kDim, small);
    DemoText(p, QRect(64, kTop - 16, 40, 20), QStringLiteral("C"), kText, DemoFont(16, true));
    DemoText(p, QRect(104, kTop - 16, 66, 20), QStringLiteral("φ0 = %1").arg(trace.Phi0()), kText, DemoFont(15, true));
    for (int i = 1; i <= n; ++i) {
        const int cy = kTop + (i - 1) * kPitchY + kBoxY + kBoxH / 2;
        DemoText(p, QRect(4, cy - 12, 60, 24), QString::number(i), kText, DemoFont(16, true));
        const QRect cBox(68, cy - 13, 32, 26);
        p.setPen(QPen(kText, 1));
        // Yellow marks the rows that hold a 1 in the chosen column.
        p.setBrush(s.ChosenCol(i) == 1 ? QColor(255, 244, 205) : Qt::white);
        p.drawRect(cBox);
        DemoText(p, cBox, QString::number(s.ChosenCol(i)), kText, DemoFont(17, true));
        // The mirror of the column heads: phi0 shows as arrived once the element in column 1 has
        // answered in the row phase.
        const int entered = rowPhase ? s.Phi(i, 1) : -1;
        SignalLine(p, {112, cy}, {kLeft + kBoxX, cy}, entered < 0 ? -1 : trace.Phi0());
    }

    // Signal lines between the elements and out of the medium.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const QRect box = layout.Box(i, j);
            const int cx = box.center().x();
            const int cy = box.center().y();
            const int xi = columnPhase ? s.Xi(i, j) : -1;
            // QRect::bottom() is the last row of pixels inside the box. Adding 62 - 40 + 1 = 23
            // therefore lands exactly on the top of the next box; below the last row the line runs
            // 16 pixels out of the grid instead.
            const int yEnd = i < n ? box.bottom() + kPitchY - kBoxH + 1 : bottom + 16;
            SignalLine(p, {cx, box.bottom() + 1}, {cx, yEnd}, xi);
            SignalValue(p, {cx + 5, box.bottom() + 6}, xi);
            const int phi = rowPhase ? s.Phi(i, j) : -1;
            // The same reckoning across: right() + 92 - 58 + 1 is the left edge of the next box,
            // and the last column's line leaves the grid by 16 pixels.
            const int xEnd = j < m ? box.right() + kPitchX - kBoxW + 1 : right + 16;
            SignalLine(p, {box.right() + 1, cy}, {xEnd, cy}, phi);
            SignalValue(p, {box.right() + 6, cy - 22}, phi);
        }

    // The elements: digit, column trigger T and row trigger U.
    const bool elementFired = e.kind == CoverEventKind::ColumnElement || e.kind == CoverEventKind::RowElement;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const QRect box = layout.Box(i, j);
            // Start, end and chosen events may carry a row or column too, so the element is
            // highlighted for element events alone.
            const bool fired = elementFired && e.row == i && e.col == j;
            p.setPen(fired ? QPen(kFiredBorder, 4) : QPen(kText, 1.5));
            p.setBrush(fired ? kFired : QColor(Qt::white));
            p.drawRoundedRect(box, 5, 5);
            DemoText(p, QRect(box.left() + 2, box.top(), 30, box.height()), QString::number(trace.Digit(i, j)), kText,
                     DemoFont(28, true));
            const int t = s.ColTrig(i, j);
            const int u = s.RowTrig(i, j);
            DemoText(p, QRect(box.left() + 30, box.top() + 3, 26, 18), QStringLiteral("T%1").arg(t),
                     t == 1 ? QColor(170, 0, 0) : kDim, DemoFont(13, t == 1));
            DemoText(p, QRect(box.left() + 30, box.bottom() - 20, 26, 18), QStringLiteral("U%1").arg(u),
                     u == 1 ? QColor(170, 0, 0) : kDim, DemoFont(13, u == 1));
        }

    // Where each signal left the medium in the pass under way.
    for (int j = 1; j <= m; ++j) {
        // The verdict waits until the signal has come out of the last row; before that the column
        // has no result in this pass.
        if (!columnPhase || s.Xi(n, j) < 0)
            continue;
        const int cx = kLeft + (j - 1) * kPitchX + kBoxX + kBoxW / 2;
        // An index one past the last row says that the column has run out: with 7 rows,
        // FirstRow(j) == 8.
        const bool exhausted = s.FirstRow(j) == n + 1;
        DemoText(p, QRect(cx - 44, bottom + 20, 88, 22), exhausted ? QStringLiteral("исчерпан") : QStringLiteral("нет"),
                 exhausted ? kSignalOne : kDim, DemoFont(15, exhausted));
    }
    for (int i = 1; i <= n; ++i) {
        const int cy = kTop + (i - 1) * kPitchY + kBoxY + kBoxH / 2;
        // The row verdict sits above the row's centre line and the cover label below it, so both
        // can be shown at once.
        if (rowPhase && s.Phi(i, m) >= 0) {
            const bool exhausted = s.FirstCol(i) == m + 1;
            DemoText(p, QRect(right + 22, cy - 24, 100, 20),
                     exhausted ? QStringLiteral("исчерпана") : QStringLiteral("нет"), exhausted ? kSignalOne : kDim,
                     DemoFont(15, exhausted));
        }
        // Not tied to a phase: the frame is drawn whenever the state has the row in the cover.
        if (s.InCover(i) == 1) {
            p.setPen(QPen(kCover, 4));
            // The last element box left a filled brush in the painter. Without this reset the
            // frame would be filled and hide the row's elements.
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(kLeft + 4, kTop + (i - 1) * kPitchY + 6, right - kLeft - 4, kPitchY - 12));
            DemoText(p, QRect(right + 22, cy, 160, 22), QStringLiteral("в покрытии"), kCover, DemoFont(16, true),
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    // Legend.
    const int ly = bottom + 46;
    struct Key {
        QColor colour;
        QString text;
    };
    const Key keys[] = {{kSignalOne, QStringLiteral("сигнал 1")},
                        {kSignalZero, QStringLiteral("сигнал 0")},
                        {kNotReached, QStringLiteral("сигнал ещё не дошёл")}};
    int lx = 16;
    for (const Key& k : keys) {
        // Turns the key's colour back into a signal value, so the samples are drawn by the same
        // SignalLine as the picture: -1 for not reached, otherwise 1 or 0.
        SignalLine(p, {lx, ly + 10}, {lx + 36, ly + 10}, k.colour == kNotReached ? -1 : k.colour == kSignalOne ? 1 : 0);
        DemoText(p, QRect(lx + 44, ly, 200, 22), k.text, kText, DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
        lx += 230;
    }
    p.setPen(QPen(kFiredBorder, 3));
    p.setBrush(kFired);
    p.drawRect(QRect(16, ly + 30, 30, 20));
    DemoText(p, QRect(56, ly + 28, 300, 24), QStringLiteral("элемент, сработавший на этом шаге"), kText, DemoFont(15),
             Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRect(380, ly + 30, 30, 20), kChosen);
    DemoText(p, QRect(420, ly + 28, 260, 24), QStringLiteral("выбранный столбец или строка"), kText, DemoFont(15),
             Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(kCover, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(16, ly + 60, 30, 20));
    DemoText(p, QRect(56, ly + 58, 420, 24), QStringLiteral("строка в покрытии;  T, U — триггеры фаз столбца и строки"),
             kText, DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace ludra2
