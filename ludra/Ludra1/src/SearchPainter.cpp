/*
 * Draws one step of the trace as a complete picture, keeping nothing between calls. PaintSearch
 * clears the canvas and runs the helpers from the header to the legend, each taking its positions
 * from the same SearchLayout. The phase decides which signals appear: the comparison shows φ1 and
 * φ2 running along the rows, the two searches show φ3 along the rows and ξ down the columns. A
 * negative signal value means that the signal has not arrived yet. Later layers cover earlier
 * ones, so the order of the calls matters.
 */
#include "SearchPainter.h"
#include "SearchLayout.h"
#include "ludra/DemoDrawing.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <tuple>
#include <utility>

using namespace tovel;

namespace ludra1 {

namespace {

using ludra::DemoFont;
using ludra::SignalColour;
namespace palette = ludra::palette;

// The rows found are framed as tovel frames them: red the minimum, green the nearest greater.
const QColor kOut(232, 232, 232);
const QColor kMinimumFrame(220, 0, 0);
const QColor kNearestFrame(0, 160, 0);
const QColor kWrong(200, 0, 120);

QFont Font(int pixels, bool bold = false) { return DemoFont(pixels, bold); }

// A wire from a to b carrying v; thick when it has just been set.
void Wire(QPainter& p, QPoint a, QPoint b, int v, bool fresh)
{
    QPen pen(SignalColour(v), fresh ? 4 : 2);
    // The wire is drawn even before its signal arrives, dashed, so the connection can be seen from
    // the first step.
    if (v < 0)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(a, b);
}

// The value of a signal in a small round badge, ringed when it has just been set.
void Badge(QPainter& p, QPoint centre, int v, bool fresh)
{
    // Without this return a signal that has not arrived would show its negative marker as a
    // number.
    if (v < 0)
        return;
    // An odd size of 17 puts the given point exactly in the middle, with 8 pixels on each side.
    const QRect r(centre.x() - 8, centre.y() - 8, 17, 17);
    // The ring is a larger disc, 4 pixels wider on each side, drawn first so that the badge covers
    // its middle.
    if (fresh) {
        p.setPen(QPen(palette::kFiredBorder, 2));
        p.setBrush(palette::kFired);
        p.drawEllipse(r.adjusted(-4, -4, 4, 4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SignalColour(v));
    p.drawEllipse(r);
    p.setPen(Qt::white);
    p.setFont(Font(13, true));
    p.drawText(r, Qt::AlignCenter, QString::number(v));
}

// Around the row's boxes, clear of the signals leaving its last element.
QRect ResultFrame(const SearchLayout& g, int row)
{
    // With 4 columns the last box ends at x = 400 and the frame at 405, while the badge of the
    // last output, centred at 414, begins at 406 without its ring. Widening the frame would run it
    // into that badge.
    return {QPoint(g.Box(row, 0).left() - 7, g.Cell(row, 0).top() + 5),
            QPoint(g.Box(row, g.cols - 1).right() + 5, g.Cell(row, 0).bottom() - 5)};
}

bool IsCompare(const SearchDemoState& s) { return s.step.phase == CSearchStep::kCompare; }
bool IsNearest(const SearchDemoState& s) { return s.step.phase == CSearchStep::kNearestGreater; }

// The result the picture is about now: the nearest greater once it is known, else the minimum.
const SearchResult* ShownResult(const SearchDemoState& s)
{
    // The pointer leads into the given state, and callers compare it with &s.minimum to choose
    // colours and words, so it must not become a pointer to a copy. While the nearest greater is
    // still being searched the answer is nullptr: the minimum then loses its tint and note but
    // keeps its frame, which PaintRows draws without asking here.
    if (s.nearest.shown)
        return &s.nearest;
    return s.minimum.shown && !IsNearest(s) ? &s.minimum : nullptr;
}

// A found row is tinted under its elements, so its frame stands out from the signals.
void PaintResultTint(QPainter& p, const SearchDemoState& s, const SearchLayout& g)
{
    const SearchResult* r = ShownResult(s);
    if (r == nullptr)
        return;
    // Only rows the medium marked are tinted; a row that should have been marked but was not gets
    // just a dashed frame.
    for (int i = 0; i < g.rows; ++i)
        if (r->marked[i])
            p.fillRect(ResultFrame(g, i), r == &s.minimum ? QColor(255, 226, 226) : QColor(222, 245, 222));
}

// The row's φ3 as far as it has travelled: its last known output, or what entered it.
int CurrentPhi3(const SearchDemoState& s, int row, int cols)
{
    // Scans from the right, so the first known output found is the furthest one. Outputs 1, 0, -1
    // give 0; if all are negative, the entering value counts.
    for (int j = cols - 1; j >= 0; --j)
        if (s.phi3[row][j] >= 0)
            return s.phi3[row][j];
    return s.phi3Start[row];
}

QString PhaseTitle(const SearchDemoState& s)
{
    // The order of the tests matters: what is neither the comparison nor the nearest search is the
    // minimum search, and the first step of the nearest search is titled as the reconfiguration.
    QString title;
    if (IsCompare(s))
        title = QStringLiteral("Этап 1: сравнение с α");
    else if (!IsNearest(s))
        title = QStringLiteral("Этап 2: поиск минимума");
    else if (s.step.kind == CSearchStep::kPhaseStart)
        title = QStringLiteral("Перестройка среды: с поиска минимума на поиск ближайшего большего");
    else
        title = QStringLiteral("Этап 3: поиск ближайшего большего α");
    // Steps that concern no column have a negative one and leave the title as it is; column 0 is
    // shown as 1.
    if (s.step.col >= 0)
        title += QStringLiteral(" — столбец %1").arg(s.step.col + 1);
    return title;
}

// How far the comparison of the row has got: its last known φ1 and φ2.
std::pair<int, int> CurrentCompare(const SearchDemoState& s, int row, int cols)
{
    // Only φ1 is tested and φ2 is taken from the same column, so the trace has to fill in the two
    // together.
    for (int j = cols - 1; j >= 0; --j)
        if (s.phi1[row][j] >= 0)
            return {s.phi1[row][j], s.phi2[row][j]};
    return {s.phi1Start[row], s.phi2Start[row]};
}

void PaintHeader(QPainter& p, const SearchData& d, const SearchDemoState& s, const SearchLayout& g)
{
    p.setPen(Qt::black);
    p.setFont(Font(20, true));
    p.drawText(QRect(12, 8, g.Canvas().width() - 24, 30), Qt::AlignLeft | Qt::AlignVCenter, PhaseTitle(s));

    // The feature faces the columns; the minimum search does not use it.
    const bool used = s.step.phase != CSearchStep::kMinimum;
    p.setFont(Font(16));
    p.setPen(used ? Qt::black : Qt::gray);
    p.drawText(QRect(12, 54, SearchLayout::kLeft - 24, 30), Qt::AlignRight | Qt::AlignVCenter,
               used ? QStringLiteral("признак α:") : QStringLiteral("α (не нужен):"));
    for (int j = 0; j < d.cols; ++j) {
        const QRect r = g.FeatureBox(j);
        // The nearest search keeps α in black but highlights no digit; only the comparison lights
        // the digit of the step's column.
        const bool facing = used && IsCompare(s) && s.step.col == j;
        p.setPen(QPen(facing ? palette::kFiredBorder : QColor(used ? 90 : 190, used ? 90 : 190, used ? 90 : 190),
                      facing ? 3 : 1));
        p.setBrush(facing ? palette::kFired : QColor(245, 245, 250));
        p.drawRect(r);
        p.setPen(used ? Qt::black : Qt::gray);
        p.setFont(Font(18, true));
        p.drawText(r, Qt::AlignCenter, QString::number(d.feature[j]));
    }
    // The labels take y from 88 to 101, between the digits, which end at 83, and the ξ badges,
    // which begin at 108. Moving one band means checking the others against kTop, 130.
    p.setPen(Qt::darkGray);
    p.setFont(Font(12));
    for (int j = 0; j < d.cols; ++j)
        p.drawText(QRect(g.Cell(0, j).left(), 88, SearchLayout::kCellW, 14), Qt::AlignCenter,
                   QStringLiteral("ст. %1").arg(j + 1));
}

void PaintEntering(QPainter& p, const SearchData& d, const SearchDemoState& s, const SearchLayout& g)
{
    const bool compare = IsCompare(s);
    p.setFont(Font(14));
    for (int i = 0; i < d.rows; ++i) {
        const QRect box = g.Box(i, 0);
        p.setPen(Qt::black);
        p.setFont(Font(15, true));
        p.drawText(QRect(6, box.top(), 60, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("стр. %1").arg(i + 1));
        // Set again in each row, because the bold row label and the badges of the row before
        // change the painter's font.
        p.setFont(Font(14));
        if (compare) {
            // In a box 36 high the two lines lie 18 pixels apart, so two badges of 17 fit with one
            // pixel between them. PaintElements uses the same offsets, which keeps each signal on
            // one straight line across the row.
            const int y1 = box.top() + 9, y2 = box.bottom() - 8;
            Wire(p, {SearchLayout::kLeft - 44, y1}, {box.left(), y1}, s.phi1Start[i], false);
            Wire(p, {SearchLayout::kLeft - 44, y2}, {box.left(), y2}, s.phi2Start[i], false);
            p.setPen(Qt::black);
            p.drawText(QRect(SearchLayout::kLeft - 84, y1 - 9, 28, 18), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("φ1"));
            p.drawText(QRect(SearchLayout::kLeft - 84, y2 - 9, 28, 18), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("φ2"));
            Badge(p, {SearchLayout::kLeft - 36, y1}, s.phi1Start[i], false);
            Badge(p, {SearchLayout::kLeft - 36, y2}, s.phi2Start[i], false);
        } else {
            // After the reconfiguration φ3 enters from the row's own φ1, not from φ(3).
            const int y = box.center().y();
            // Only the reconfiguration rings φ3 here; at the start of the minimum search the
            // entering φ3 is drawn plain.
            const bool reloaded = IsNearest(s) && s.step.kind == CSearchStep::kPhaseStart;
            Wire(p, {SearchLayout::kLeft - 44, y}, {box.left(), y}, s.phi3Start[i], reloaded);
            p.setPen(Qt::black);
            p.drawText(QRect(SearchLayout::kLeft - 104, y - 9, 48, 18), Qt::AlignRight | Qt::AlignVCenter,
                       IsNearest(s) ? QStringLiteral("φ3=φ1") : QStringLiteral("φ3"));
            Badge(p, {SearchLayout::kLeft - 36, y}, s.phi3Start[i], reloaded);
        }
    }
    if (!compare) {
        // A search loads ξ from the boundary again: ringed at the step it is loaded.
        const bool loaded = s.step.kind == CSearchStep::kPhaseStart;
        for (int j = 0; j < d.cols; ++j) {
            // The state holds a single entering ξ, so the same value is drawn above each column.
            const QRect box = g.Box(0, j);
            const int x = box.center().x();
            Wire(p, {x, SearchLayout::kTop - 22}, {x, box.top()}, s.xiStart, loaded);
            Badge(p, {x, SearchLayout::kTop - 14}, s.xiStart, loaded);
        }
        p.setPen(Qt::black);
        p.drawText(QRect(SearchLayout::kLeft - 84, SearchLayout::kTop - 23, 60, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("ξ сверху:"));
    }
}

void PaintElements(QPainter& p, const SearchData& d, const SearchDemoState& s, const SearchLayout& g)
{
    const bool compare = IsCompare(s);
    const CSearchStep& e = s.step;
    for (int i = 0; i < d.rows; ++i) {
        // The whole row turns grey once its furthest φ3 is 0, including the elements left of the
        // one where it dropped. The comparison has no φ3 to judge by, so it greys nothing.
        const bool out = !compare && CurrentPhi3(s, i, d.cols) == 0;
        for (int j = 0; j < d.cols; ++j) {
            const QRect box = g.Box(i, j);
            const bool firing = e.row == i && e.col == j;
            // Between two boxes there are 26 free pixels, and the badge centred 14 past the box
            // fits there. After the last column the wire ends 14 past the grid, short of the row
            // notes, which begin at 26.
            const int right = j + 1 < d.cols ? g.Box(i, j + 1).left() : g.GridRight() + 14;
            if (compare) {
                const bool fresh = firing;
                const int y1 = box.top() + 9, y2 = box.bottom() - 8;
                Wire(p, {box.right() + 1, y1}, {right, y1}, s.phi1[i][j], fresh);
                Wire(p, {box.right() + 1, y2}, {right, y2}, s.phi2[i][j], fresh);
                Badge(p, {box.right() + 14, y1}, s.phi1[i][j], fresh);
                Badge(p, {box.right() + 14, y2}, s.phi2[i][j], fresh);
            } else {
                const int y = box.center().y();
                const int below = i + 1 < d.rows ? g.Box(i + 1, j).top() : g.GridBottom() + 16;
                const int x = box.center().x();
                // In a search an element can fire in two kinds of step, and the kind decides which
                // of its signals is ringed, the one sent down or the one sent on along the row.
                const bool freshXi = firing && e.kind == CSearchStep::kColumnSignal;
                const bool freshPhi3 = firing && e.kind == CSearchStep::kRowUpdate;
                Wire(p, {x, box.bottom() + 1}, {x, below}, s.xi[i][j], freshXi);
                Badge(p, {x, box.bottom() + 12}, s.xi[i][j], freshXi);
                Wire(p, {box.right() + 1, y}, {right, y}, s.phi3[i][j], freshPhi3);
                Badge(p, {box.right() + 14, y}, s.phi3[i][j], freshPhi3);
            }
            p.setPen(firing ? QPen(palette::kFiredBorder, 3) : QPen(QColor(70, 70, 70), 1));
            // Firing is tested before the greying, so an element of a row already out still lights
            // up when its turn comes.
            p.setBrush(firing ? palette::kFired : out ? kOut : Qt::white);
            p.drawRect(box);
            p.setPen(out && !firing ? QColor(160, 160, 160) : Qt::black);
            p.setFont(Font(22, true));
            p.drawText(box, Qt::AlignCenter, QString::number(d.digit[i][j]));
        }
    }
}

// The frame of a search's result around a row: solid where the medium marked it,
// dashed where the correct settings would have, and a cross before a wrong mark, in
// the free corner between the row's entering signal and its first digit (the right
// end holds the row's last φ3 and the digits above their ξ).
void PaintResultFrames(QPainter& p, const SearchResult& r, int row, const SearchLayout& g, const QColor& colour,
                       int inset)
{
    // Past this point the row is marked, correct or both, so an unmarked row below is one the
    // medium missed.
    if (!r.shown || (!r.marked[row] && !r.correct[row]))
        return;
    // The minimum is drawn with inset 0 and the nearest greater with 4; with pens 3 wide both
    // frames stay visible on the same row.
    const QRect frame = ResultFrame(g, row).adjusted(inset, inset, -inset, -inset);
    QPen pen(colour, 3);
    if (!r.marked[row])
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    if (r.marked[row] && !r.correct[row]) {
        p.setPen(QPen(kWrong, 4));
        // In row 0 the cross spans x 134 to 148 and y 137 to 151, above the φ3 wire at y = 159.
        const QPoint c(SearchLayout::kLeft - 9, g.Cell(row, 0).top() + 14);
        p.drawLine(c + QPoint(-7, -7), c + QPoint(7, 7));
        p.drawLine(c + QPoint(-7, 7), c + QPoint(7, -7));
    }
}

// What the row's note says about a finished search, and in which colour.
std::pair<QString, QColor> ResultNote(const SearchResult& r, int row, const QString& name, const QColor& colour)
{
    // The wrong mark has to be tested first, since the plain test for a mark below would match it
    // too.
    if (r.marked[row] && !r.correct[row])
        return {name + QStringLiteral(" ✗ неверно"), kWrong};
    if (r.marked[row])
        return {name, colour};
    if (r.correct[row])
        return {QStringLiteral("верно: ") + name, colour};
    // PaintRows asks only about rows that are marked or correct, so it does not meet this empty
    // note with its invalid colour.
    return {};
}

void PaintRows(QPainter& p, const SearchData& d, const SearchDemoState& s, const SearchLayout& g)
{
    const bool compare = IsCompare(s);
    const bool compareDone = compare && s.step.kind == CSearchStep::kPhaseEnd;
    const int x = g.GridRight() + 26;
    for (int i = 0; i < d.rows; ++i) {
        const QRect box = g.Box(i, 0);
        // Value and note share this rectangle, one aligned to its top and the other to its bottom.
        const QRect text(x, box.top(), SearchLayout::kRight - 36, box.height());
        p.setPen(Qt::black);
        p.setFont(Font(16, true));
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("= %1").arg(d.RowValue(i)));
        QString note;
        // Grey serves the progress notes; only a result note replaces it.
        QColor colour(60, 60, 60);
        const SearchResult* r = ShownResult(s);
        // Once a result is shown, the rows outside it fall through to the progress notes, so a
        // loser of the minimum search still reads as dropped out.
        if (r != nullptr && (r->marked[i] || r->correct[i])) {
            std::tie(note, colour) = r == &s.minimum
                                         ? ResultNote(*r, i, QStringLiteral("минимум"), kMinimumFrame)
                                         : ResultNote(*r, i, QStringLiteral("ближайшее большее"), kNearestFrame);
        } else if (compare) {
            // A row is decided at its first digit that differs from α's.
            const auto [phi1, phi2] = CurrentCompare(s, i, d.cols);
            // With φ1 = 0 and φ2 = 1 the row is smaller. While both are 0 the note stays blank,
            // because a later digit may still decide; only the closing step may call the row
            // equal. If both are 1, φ1 wins by being tested first.
            note = phi1 == 1     ? QStringLiteral("больше α")
                   : phi2 == 1   ? QStringLiteral("меньше α")
                   : compareDone ? QStringLiteral("равно α")
                                 : QString();
        } else if (IsNearest(s) && s.phi3Start[i] == 0) {
            // A row that enters with φ3 = 0 was out before the search began, so it gets its own
            // reason instead of the note for rows dropped along the way.
            note = QStringLiteral("не больше α");
        } else {
            note = CurrentPhi3(s, i, d.cols) == 1 ? QStringLiteral("претендент") : QStringLiteral("выбыла");
        }
        p.setFont(Font(15));
        p.setPen(colour);
        p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, note);
        // The minimum stays framed while the nearest greater is searched.
        PaintResultFrames(p, s.minimum, i, g, kMinimumFrame, 0);
        PaintResultFrames(p, s.nearest, i, g, kNearestFrame, 4);
    }
}

void PaintLegend(QPainter& p, const SearchData& d, const SearchLayout& g)
{
    // x and y form a cursor that both lambdas capture by reference: label moves x past its text
    // plus 22, frame moves it by 30. The samples drawn directly must advance x themselves.
    int x = 12;
    int y = g.GridBottom() + 62;
    p.setFont(Font(14));
    auto label = [&](const QString& text) {
        p.setPen(Qt::black);
        const int w = p.fontMetrics().horizontalAdvance(text);
        p.drawText(QPoint(x, y + 5), text);
        x += w + 22;
    };
    auto frame = [&](const QColor& colour, Qt::PenStyle style) {
        QPen pen(colour, 3);
        pen.setStyle(style);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(x, y - 9, 22, 18);
        x += 30;
    };
    // The samples use the picture's own Badge and Wire, so a change to either shows in the legend
    // as well. The centre lies 8 to the right because the badge reaches 8 to the left.
    Badge(p, {x + 8, y}, 1, false);
    x += 22;
    label(QStringLiteral("сигнал 1"));
    Badge(p, {x + 8, y}, 0, false);
    x += 22;
    label(QStringLiteral("сигнал 0"));
    Wire(p, {x, y}, {x + 26, y}, -1, false);
    x += 32;
    label(QStringLiteral("ещё не дошёл"));
    // The ring adds 4 pixels on each side, hence a centre at 12 instead of 8 and a longer advance.
    Badge(p, {x + 12, y}, 1, true);
    x += 28;
    label(QStringLiteral("только что изменился"));
    p.setPen(QPen(palette::kFiredBorder, 3));
    p.setBrush(palette::kFired);
    p.drawRect(x, y - 9, 22, 18);
    x += 30;
    label(QStringLiteral("срабатывает"));

    x = 12;
    y += 30;
    frame(kMinimumFrame, Qt::SolidLine);
    label(QStringLiteral("минимум"));
    frame(kNearestFrame, Qt::SolidLine);
    label(QStringLiteral("ближайшее большее"));
    // One dashed sample in the colour of the nearest greater stands for both searches, though a
    // missed minimum is dashed in its own red.
    if (!d.boundary.IsCorrect()) {
        frame(kNearestFrame, Qt::DashLine);
        label(QStringLiteral("верный результат"));
        p.setPen(QPen(kWrong, 3));
        p.drawLine(x, y - 8, x + 16, y + 8);
        p.drawLine(x, y + 8, x + 16, y - 8);
        x += 26;
        label(QStringLiteral("неверный"));
    }
    p.setPen(Qt::darkGray);
    p.setFont(Font(13));
    // By now y is 92 below the grid, so this line sits at 124 and the warning at 152, inside the
    // 180 that kBottom reserves. Another legend row would need a larger kBottom.
    p.drawText(QPoint(12, y + 32), QStringLiteral("Щелчок по цифре среды или признака меняет её на противоположную."));
    if (!d.boundary.IsCorrect()) {
        const Boundary& b = d.boundary;
        p.setPen(kWrong);
        p.setFont(Font(16, true));
        p.drawText(QPoint(12, y + 60), QStringLiteral("Неверные настройки: φ(1) = %1, φ(2) = %2, φ(3) = %3, ξ = %4 "
                                                      "(верные 0, 0, 1, 1)")
                                           .arg(b.phi1)
                                           .arg(b.phi2)
                                           .arg(b.phi3)
                                           .arg(b.xi));
    }
}

}  // namespace

void PaintSearch(QPainter& painter, const SearchData& data, const SearchDemoState& state)
{
    const SearchLayout g{data.rows, data.cols};
    // The helpers change pen, brush and font without putting them back; this pair of save and
    // restore returns the caller's painter as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Covers the whole canvas, so nothing of a step painted earlier shows through.
    painter.fillRect(QRect(QPoint(0, 0), g.Canvas()), Qt::white);
    PaintHeader(painter, data, state, g);
    // Has to come before the elements, whose boxes and wires would otherwise be hidden under the
    // fill; the frames follow in PaintRows, on top of them.
    PaintResultTint(painter, state, g);
    PaintEntering(painter, data, state, g);
    PaintElements(painter, data, state, g);
    PaintRows(painter, data, state, g);
    PaintLegend(painter, data, g);
    painter.restore();
}

}  // namespace ludra1
