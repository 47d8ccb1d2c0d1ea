/*
 * Draws one recorded action of the minimum-cover run, taking what it shows from the trace and
 * keeping nothing between calls. PaintCoverStep finds the step, packs it with the layout and the
 * grid edges into a Scene, and hands that to the Paint functions, which work from the back of the
 * picture to the front, so their order of calls is also the stacking order. The pixel constants at
 * the top fix the geometry, and CoverLayout::Box serves both the painting of an element and the
 * search for the element under a point. Rows and columns count from 1, and a signal value below 0
 * means that the signal has not got that far.
 */
#include "CoverPicture.h"

#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>

#include "ludra/DemoDrawing.h"
#include "ludra/Plural.h"

using namespace tovel2;

namespace ludra2 {

namespace {

using namespace ludra::palette;
using ludra::DemoFont;
using ludra::DemoText;
using ludra::SignalColour;
using ludra::SignalLine;

// The top left corner of the element grid. The space to the left holds the row heads and the space
// above holds the step heading and the column heads, which are placed by offsets back from these
// two values.
constexpr int kLeft = 170;
constexpr int kTop = 160;
constexpr int kPitchX = 92;
constexpr int kPitchY = 62;
// The box is inset in its 92 by 62 cell, which leaves 34 pixels between neighbours in a row and 22
// between neighbours in a column. The signal lines are drawn in these gaps.
constexpr int kBoxX = 14;
constexpr int kBoxY = 11;
constexpr int kBoxW = 58;
constexpr int kBoxH = 40;
// These panes must hold the furthest text drawn beyond the grid. The tick beside a correct row
// ends at 110 + 100 = 210 to the right, and the last legend line ends at 46 + 88 + 24 = 158 below,
// so moving either means changing the pane too.
constexpr int kRightPane = 210;
constexpr int kBottomPane = 158;

const QColor kChosen(210, 228, 255);
const QColor kCover(0, 165, 0);
const QColor kWrong(200, 0, 0);

// The value of a signal line, beside it, in the line's colour; nothing while not reached.
void SignalValue(QPainter& p, QPoint at, int value)
{
    if (value < 0)
        return;
    DemoText(p, QRect(at, QSize(18, 18)), QString::number(value), SignalColour(value), DemoFont(15, true));
}

// RunStart, Covered and Looped belong to neither phase. On those steps both phase flags of the
// Scene are false, so the signal lines are drawn as not reached, whatever values the state still
// holds.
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

// The kinds outside both phases return early, so the text at the end needs to tell only a column
// phase from a row phase. A full caption reads "Шаг покрытия 2 · выбор строки · проход 3".
QString Caption(const CoverTraceStep& step, bool settingsCorrect)
{
    const CoverEventKind k = step.event.kind;
    if (k == CoverEventKind::RunStart)
        return QStringLiteral("Начало работы: покрытие пусто");
    // This test must stand before the plain Covered one, which would otherwise announce success.
    // The settings alone decide it, whichever rows the run has chosen.
    if (k == CoverEventKind::Covered && !settingsCorrect)
        return QStringLiteral("Работа окончена с неверными настройками: результат неверный");
    if (k == CoverEventKind::Covered)
        return QStringLiteral("Работа окончена: все столбцы покрыты");
    if (k == CoverEventKind::Looped)
        return QStringLiteral("Среда зациклилась: предел проходов превышен");
    QString text = QStringLiteral("Шаг покрытия %1 · %2")
                       .arg(step.step)
                       .arg(IsColumnPhase(k) ? QStringLiteral("выбор столбца") : QStringLiteral("выбор строки"));
    // Passes count from 1, so a pass of 0 is left out of the caption.
    if (step.pass > 0)
        text += QStringLiteral(" · проход %1").arg(step.pass);
    return text;
}

// "строка 2", "строки 1 и 3".
QString RowList(const std::vector<int>& rows)
{
    // The result is set into a longer phrase by Summary, so an empty list needs words of its own.
    return rows.empty() ? QStringLiteral("ни одной строки") : QString::fromStdString(ludra::Listed(rows, ludra::kRow));
}

// The digits are joined without separators, so 1, 0, 1 gives "101". The small integer is promoted
// to int in the call to number, which is why a digit is printed and not a character.
QString Bits(const std::vector<std::int8_t>& bits)
{
    QString text;
    for (std::int8_t b : bits)
        text += QString::number(b);
    return text;
}

// One line on the drawing itself: what this action did.
QString Summary(const CoverTraceStep& step, const CoverDemoTrace& trace)
{
    const CoverEvent& e = step.event;
    const CoverState& s = step.state;
    // There is no default case, so a compiler that checks enum switches can point out a new event
    // kind that has no text here. The empty string after the switch is for a value that matches no
    // case.
    switch (e.kind) {
    case CoverEventKind::RunStart: return QStringLiteral("||MX|| = %1: все столбцы ещё не покрыты").arg(Bits(s.mask));
    case CoverEventKind::ColumnPhaseStart:
        return QStringLiteral("все триггеры T := y = %1").arg(trace.Settings().trigInit);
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
    // One arg call fills both %1 marks: for column 4 the text ends with "C(i) = d(i, 4)".
    case CoverEventKind::ColumnChosen: return QStringLiteral("выбран столбец %1; C(i) = d(i, %1)").arg(e.col);
    case CoverEventKind::RowPhaseStart:
        return QStringLiteral("все триггеры U := y = %1").arg(trace.Settings().trigInit);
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
        // A run can end as Covered and still count as failed when its settings were wrong, so both
        // covers are named. The two-string form of arg replaces both marks in one pass, so the
        // first text is not searched for marks again.
        if (trace.Failed())
            return QStringLiteral("неверно: %1; правильно: %2")
                .arg(RowList(trace.Cover()), RowList(trace.CorrectCover()));
        return QStringLiteral("покрытие: %1").arg(RowList(trace.Cover()));
    case CoverEventKind::Looped: {
        // One limit serves three counters, and the one that passed it names the cause. With ξ0 = 1
        // no column is exhausted and colPasses ends at the limit plus 1, so the first test
        // answers. When neither pass counter is over, the number of cover steps is reported.
        const int limit = trace.PassLimit();
        if (s.colPasses > limit)
            return QStringLiteral("зацикливание: проходов выбора столбца %1 при пределе %2")
                .arg(s.colPasses)
                .arg(limit);
        if (s.rowPasses > limit)
            return QStringLiteral("зацикливание: проходов выбора строки %1 при пределе %2").arg(s.rowPasses).arg(limit);
        return QStringLiteral("зацикливание: шагов покрытия %1 при пределе %2").arg(s.steps).arg(limit);
    }
    }
    return {};
}

}  // namespace

// Three rows by four columns give a width of 170 + 4 * 92 + 210 = 748 and a height of 160 + 3 * 62
// + 158 = 504.
QSize CoverLayout::CanvasSize() const
{
    return {kLeft + m_nCols * kPitchX + kRightPane, kTop + m_nRows * kPitchY + kBottomPane};
}

// The column sets x and the row sets y. Box(2, 3) starts at x = 170 + 2 * 92 + 14 = 368 and y =
// 160 + 62 + 11 = 233.
QRect CoverLayout::Box(int row, int col) const
{
    return {kLeft + (col - 1) * kPitchX + kBoxX, kTop + (row - 1) * kPitchY + kBoxY, kBoxW, kBoxH};
}

// The boxes do not overlap, so at most one can hold the point and the first hit is the answer. A
// point in the gap between boxes hits nothing, and row and col then keep the values the caller
// gave them.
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

namespace {

// What every part of the picture needs: the run, the action shown and where things lie.
struct Scene {
    // The trace and the step are held by reference, so a Scene must not outlive them. It is built
    // by position in PaintCoverStep, so the order of these fields matters.
    const CoverDemoTrace& trace;
    const CoverTraceStep& step;
    CoverLayout layout;
    int n;
    int m;
    // The right and bottom edges of the grid of cells, not of the last boxes: with four columns
    // right is 538, while the last box stops 20 pixels before it.
    int right;
    int bottom;
    bool columnPhase;
    bool rowPhase;

    const CoverState& State() const { return step.state; }
    int ColumnCentre(int j) const { return kLeft + (j - 1) * kPitchX + kBoxX + kBoxW / 2; }
    int RowCentre(int i) const { return kTop + (i - 1) * kPitchY + kBoxY + kBoxH / 2; }
};

// The chosen column and row lie on a light band.
void PaintChoiceBands(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    // Numbers count from 1, so 0 means that nothing is chosen yet. The band reaches from above the
    // column number to 34 pixels below the grid, so the head and the signal leaving the column lie
    // on it as well.
    if (s.chosenColumn > 0)
        p.fillRect(QRect(kLeft + (s.chosenColumn - 1) * kPitchX + 4, kTop - 90, kPitchX - 8, sc.bottom - kTop + 124),
                   kChosen);
    // The row band starts near the C(i) box and runs 150 pixels past the grid, under the words
    // written at the row's end.
    if (s.chosenRow > 0)
        p.fillRect(
            QRect(kLeft - 100, kTop + (s.chosenRow - 1) * kPitchY + 4, sc.right - kLeft + 100 + 150, kPitchY - 8),
            kChosen);
}

// Column heads: the number, the mask element and the boundary signal ξ0.
void PaintColumnHeads(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    const int xi0 = sc.trace.Settings().xi0;
    DemoText(p, QRect(10, kTop - 88, kLeft - 20, 22), QStringLiteral("столбец"), kDim, DemoFont(14), Qt::AlignRight);
    DemoText(p, QRect(10, kTop - 64, kLeft - 20, 26), QStringLiteral("||MX||"), kText, DemoFont(16, true),
             Qt::AlignRight);
    // A boundary signal other than 0 is a wrong setting, hence the red.
    DemoText(p, QRect(10, kTop - 38, kLeft - 20, 20), QStringLiteral("ξ0 = %1").arg(xi0), xi0 == 0 ? kText : kWrong,
             DemoFont(16, true), Qt::AlignRight);
    for (int j = 1; j <= sc.m; ++j) {
        const int cx = sc.ColumnCentre(j);
        // A mask element of 1 marks a column still to be covered. Once it is 0 the number and the
        // digit are dimmed and the box turns grey.
        const bool uncovered = s.Mask(j) == 1;
        DemoText(p, QRect(cx - 20, kTop - 88, 40, 22), QString::number(j), uncovered ? kText : kDim,
                 DemoFont(16, true));
        const QRect maskBox(cx - 16, kTop - 64, 32, 26);
        p.setPen(QPen(kText, 1));
        p.setBrush(uncovered ? QColor(255, 244, 205) : QColor(225, 225, 225));
        p.drawRect(maskBox);
        DemoText(p, maskBox, QString::number(s.Mask(j)), uncovered ? kText : kDim, DemoFont(17, true));
        // Xi(1, j) is what left the first element of the column. Once it is known, the boundary
        // signal must have gone in, so the line above is then drawn with the value of ξ0 and not
        // with that of Xi.
        const int entered = sc.columnPhase ? s.Xi(1, j) : -1;
        SignalLine(p, {cx, kTop - 36}, {cx, kTop + kBoxY}, entered < 0 ? -1 : xi0);
    }
}

// Row heads: the number, C(i) and the boundary signal φ0.
void PaintRowHeads(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    const int phi0 = sc.trace.Settings().phi0;
    DemoText(p, QRect(4, kTop - 16, 60, 20), QStringLiteral("строка"), kDim, DemoFont(14));
    DemoText(p, QRect(64, kTop - 16, 40, 20), QStringLiteral("C"), kText, DemoFont(16, true));
    DemoText(p, QRect(104, kTop - 16, 66, 20), QStringLiteral("φ0 = %1").arg(phi0), phi0 == 0 ? kText : kWrong,
             DemoFont(15, true));
    for (int i = 1; i <= sc.n; ++i) {
        const int cy = sc.RowCentre(i);
        DemoText(p, QRect(4, cy - 12, 60, 24), QString::number(i), kText, DemoFont(16, true));
        const QRect cBox(68, cy - 13, 32, 26);
        p.setPen(QPen(kText, 1));
        // The tint marks the rows whose digit in the chosen column is 1.
        p.setBrush(s.ChosenCol(i) == 1 ? QColor(255, 244, 205) : Qt::white);
        p.drawRect(cBox);
        DemoText(p, cBox, QString::number(s.ChosenCol(i)), kText, DemoFont(17, true));
        // As for the columns: a known output of the row's first element shows that φ0 has entered
        // the row.
        const int entered = sc.rowPhase ? s.Phi(i, 1) : -1;
        SignalLine(p, {112, cy}, {kLeft + kBoxX, cy}, entered < 0 ? -1 : phi0);
    }
}

// Signal lines between the elements and out of the medium, with their values.
void PaintSignals(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    for (int i = 1; i <= sc.n; ++i)
        for (int j = 1; j <= sc.m; ++j) {
            const QRect box = sc.layout.Box(i, j);
            const int cx = box.center().x();
            const int cy = box.center().y();
            // Signals are shown only in their own phase, ξ downwards and φ to the right, so values
            // left from the other phase do not appear.
            const int xi = sc.columnPhase ? s.Xi(i, j) : -1;
            // QRect::bottom is the last pixel inside the box, hence the + 1. For row 1 it is 210,
            // and 210 + 62 - 40 + 1 = 233 is the top of the box in row 2. The last row's line
            // instead sticks out 16 pixels below the grid, just above the words of PaintPassEnds.
            const int yEnd = i < sc.n ? box.bottom() + kPitchY - kBoxH + 1 : sc.bottom + 16;
            SignalLine(p, {cx, box.bottom() + 1}, {cx, yEnd}, xi);
            SignalValue(p, {cx + 5, box.bottom() + 6}, xi);
            const int phi = sc.rowPhase ? s.Phi(i, j) : -1;
            const int xEnd = j < sc.m ? box.right() + kPitchX - kBoxW + 1 : sc.right + 16;
            SignalLine(p, {box.right() + 1, cy}, {xEnd, cy}, phi);
            SignalValue(p, {box.right() + 6, cy - 22}, phi);
        }
}

// The elements: digit, column trigger T and row trigger U; the one that fired stands out.
void PaintElements(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    const CoverEvent& e = sc.step.event;
    // Other events carry a row or a column too, such as the end of a column, so the kind has to be
    // checked before the numbers are compared.
    const bool elementFired = e.kind == CoverEventKind::ColumnElement || e.kind == CoverEventKind::RowElement;
    for (int i = 1; i <= sc.n; ++i)
        for (int j = 1; j <= sc.m; ++j) {
            const QRect box = sc.layout.Box(i, j);
            const bool fired = elementFired && e.row == i && e.col == j;
            p.setPen(fired ? QPen(kFiredBorder, 4) : QPen(kText, 1.5));
            p.setBrush(fired ? kFired : QColor(Qt::white));
            p.drawRoundedRect(box, 5, 5);
            DemoText(p, QRect(box.left() + 2, box.top(), 30, box.height()), QString::number(sc.trace.Digit(i, j)),
                     kText, DemoFont(28, true));
            // Both triggers are shown in either phase, T in the upper right of the box and U in
            // the lower right. A trigger that is 1 is bold and dark red.
            const int t = s.ColTrig(i, j);
            const int u = s.RowTrig(i, j);
            DemoText(p, QRect(box.left() + 30, box.top() + 3, 26, 18), QStringLiteral("T%1").arg(t),
                     t == 1 ? QColor(170, 0, 0) : kDim, DemoFont(14, t == 1));
            DemoText(p, QRect(box.left() + 30, box.bottom() - 20, 26, 18), QStringLiteral("U%1").arg(u),
                     u == 1 ? QColor(170, 0, 0) : kDim, DemoFont(14, u == 1));
        }
}

// Where each signal left the medium in the pass under way: exhausted or not.
void PaintPassEnds(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    for (int j = 1; j <= sc.m; ++j) {
        // Until the signal has left the last row nothing can be said about the column, so no word
        // is written.
        if (!sc.columnPhase || s.Xi(sc.n, j) < 0)
            continue;
        const int cx = sc.ColumnCentre(j);
        // One past the last row stands for no row found: in a medium of 5 rows, FirstRow is 6 for
        // an exhausted column. FirstCol works in the same way with m + 1.
        const bool exhausted = s.FirstRow(j) == sc.n + 1;
        DemoText(p, QRect(cx - 44, sc.bottom + 20, 88, 22),
                 exhausted ? QStringLiteral("исчерпан") : QStringLiteral("нет"), exhausted ? kSignalOne : kDim,
                 DemoFont(15, exhausted));
    }
    for (int i = 1; i <= sc.n; ++i) {
        if (!sc.rowPhase || s.Phi(i, sc.m) < 0)
            continue;
        const bool exhausted = s.FirstCol(i) == sc.m + 1;
        DemoText(p, QRect(sc.right + 22, sc.RowCentre(i) - 24, 100, 20),
                 exhausted ? QStringLiteral("исчерпана") : QStringLiteral("нет"), exhausted ? kSignalOne : kDim,
                 DemoFont(15, exhausted));
    }
}

// The rows in the cover framed, in green; at the end of a failed run in red, with the
// correct cover beside them.
void PaintCover(QPainter& p, const Scene& sc)
{
    const CoverState& s = sc.State();
    const bool end = sc.step.event.kind == CoverEventKind::Covered || sc.step.event.kind == CoverEventKind::Looped;
    // Red appears only on the closing step. Until then even a run with wrong settings has its rows
    // framed in green.
    const bool wrong = end && sc.trace.Failed();
    const std::vector<int>& correct = sc.trace.CorrectCover();
    for (int i = 1; i <= sc.n; ++i) {
        const int cy = sc.RowCentre(i);
        if (s.InCover(i) == 1) {
            const QColor colour = wrong ? kWrong : kCover;
            p.setPen(QPen(colour, 4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(kLeft + 4, kTop + (i - 1) * kPitchY + 6, sc.right - kLeft - 4, kPitchY - 12));
            DemoText(p, QRect(sc.right + 22, cy - 2, 90, 22),
                     wrong ? QStringLiteral("неверно") : QStringLiteral("в покрытии"), colour, DemoFont(16, true),
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
        // This test does not depend on the frame above, so a row can carry both notes, which have
        // separate places. If a failed run chose row 1 and the correct cover is 2, 3 and 5, row 1
        // is framed in red and the other three get the tick.
        if (wrong && std::find(correct.begin(), correct.end(), i) != correct.end())
            DemoText(p, QRect(sc.right + 110, cy - 2, 100, 22), QStringLiteral("✓ верно"), kCover, DemoFont(16, true),
                     Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (wrong)
        DemoText(p, QRect(sc.right + 104, kTop - 16, 106, 20), QStringLiteral("правильно:"), kCover, DemoFont(14, true),
                 Qt::AlignLeft | Qt::AlignVCenter);
}

// Starts 46 pixels below the grid, clear of the pass-end words, which stop at 42. The samples use
// the same line routine and colours as the picture, so they follow a change of palette.
void PaintLegend(QPainter& p, const Scene& sc)
{
    const int ly = sc.bottom + 46;
    struct Key {
        // The same codes as in the picture, with -1 for a signal that has not arrived.
        int signal;
        QString text;
    };
    const Key keys[] = {
        {1, QStringLiteral("сигнал 1")}, {0, QStringLiteral("сигнал 0")}, {-1, QStringLiteral("сигнал ещё не дошёл")}};
    int lx = 16;
    for (const Key& k : keys) {
        SignalLine(p, {lx, ly + 10}, {lx + 36, ly + 10}, k.signal);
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
    DemoText(p, QRect(16, ly + 88, 700, 24),
             QStringLiteral("Щелчок по цифре элемента меняет её на противоположную (если в столбце остаётся 1)."), kDim,
             DemoFont(15), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

// The canvas is whitened before the index is checked, so an empty trace or an index out of range
// gives a blank picture and StateAt is not called. The painter is not saved or restored, so a
// caller that goes on drawing must set its own pen, brush and hints.
void PaintCoverStep(QPainter& p, const CoverDemoTrace& trace, int index)
{
    const int n = trace.Rows();
    const int m = trace.Cols();
    const CoverLayout layout(n, m);
    const QSize size = layout.CanvasSize();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (index < 0 || index >= trace.Count())
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const CoverTraceStep& step = trace.StateAt(index);
    const Scene sc{trace,
                   step,
                   layout,
                   n,
                   m,
                   kLeft + m * kPitchX,
                   kTop + n * kPitchY,
                   IsColumnPhase(step.event.kind),
                   IsRowPhase(step.event.kind)};
    ludra::DemoHeading(p, size.width(), Caption(step, trace.Settings().Correct()), Summary(step, trace));
    // The bands come first because they are opaque and would hide the heads and signals. The cover
    // frames come after the elements so that they stay visible on top.
    PaintChoiceBands(p, sc);
    PaintColumnHeads(p, sc);
    PaintRowHeads(p, sc);
    PaintSignals(p, sc);
    PaintElements(p, sc);
    PaintPassEnds(p, sc);
    PaintCover(p, sc);
    PaintLegend(p, sc);
}

}  // namespace ludra2
