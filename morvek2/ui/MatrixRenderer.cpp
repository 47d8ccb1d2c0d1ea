/*
 * Draws the matrices of a ProcessorState on a canvas, either as tables of digits or as schematic
 * elements with coloured wires. The tables share a 15-pixel grid and the helpers Number and
 * RowLabel, while the element views make one ElementPainter per element and draw its parts through
 * it. Matrix sizes pass through Clamp before they bound a loop. Font, pen and text colour stay in
 * the canvas from one call to the next, so the order of selecting and drawing matters.
 */
#include "MatrixRenderer.h"

#include <algorithm>

namespace morvek2 {
namespace {

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

// Sizes come from files and dialogs; drawing never reads past the arrays.
int Clamp(int n, int capacity) { return std::clamp(n, 0, capacity); }

// A negative size becomes 0 and the loops draw nothing; a size above kMaxFrame stops at kMaxFrame.
int FrameRows(const ProcessorState& st) { return Clamp(st.m_nFrameRows, kMaxFrame); }

int FrameCols(const ProcessorState& st) { return Clamp(st.m_nFrameCols, kMaxFrame); }

// Text starting right of or below the surface leaves no pixel on it; a large
// frame drawn on a screen-sized canvas skips it.
bool Beyond(const platform::Canvas& canvas, int x, int y) { return x >= canvas.Width() || y >= canvas.Height(); }

void Number(platform::Canvas& canvas, int x, int y, int value)
{
    // The test comes before the conversion, so a number off the surface does not cost a string
    // either.
    if (!Beyond(canvas, x, y))
        canvas.TextOut(x, y, QString::number(value));
}

void RowLabel(platform::Canvas& canvas, int row, int cols)
{
    // Rows are labelled from 1 while the arrays count from 0. With 20 columns the label stands at
    // x = 350, clear of the last digit at 295.
    Number(canvas, ValuesLabelX(cols), ValuesDigitY(row), row + 1);
}

// Digits in whatever font and colour the canvas holds.
template <typename Value>
void PlainValues(platform::Canvas& canvas, int rows, int cols, Value value)
{
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j)
            Number(canvas, ValuesDigitX(j), ValuesDigitY(i), value(i, j));
        RowLabel(canvas, i, cols);
    }
}

void Emphasis(platform::Canvas& canvas, const DrawingResources& res, bool one)
{
    // Colour and font are set for both cases because the canvas keeps the last ones; setting them
    // for ones alone would leave the following zeros red and bold.
    canvas.SetTextColor(one ? kRed : kBlack);
    canvas.SelectFont(one ? res.m_fontBold : res.m_fontNormal);
}

// Returns a reference to the whole array, so nothing is copied and callers index it by row and
// column as they would the member itself.
const LinkElement (&Links(const ProcessorState& st, LinkMedium medium))[kFrameStore][kFrameStore]
{
    return medium == LinkMedium::B ? st.m_linkB : st.m_linkC;
}

const TriggerElement (&Triggers(const ProcessorState& st, LinkMedium medium))[kFrameStore][kFrameStore]
{
    return medium == LinkMedium::B ? st.m_trigB : st.m_trigC;
}

// One element of an element view: the pen of each part tells its field,
// red for 1, blue for 0; any other value keeps the pen that was there.
class ElementPainter {
public:
    // Columns give x and rows give y: row 2, column 3 has its origin at (165, 110). Starting with
    // the black pen keeps the last pen of the previous element from showing in a body whose field
    // is neither 0 nor 1.
    ElementPainter(platform::Canvas& canvas, const DrawingResources& res, int row, int col)
        : m_canvas(canvas), m_res(res), m_x0(kElementPitch * col), m_y0(kElementPitch * row)
    {
        m_canvas.SelectFont(m_res.m_fontNormal);
        m_canvas.SelectPen(m_res.m_penBlack);
    }

    void Body(Byte field)
    {
        PenBy(field);
        // The square runs from 10 to 40 both ways, which leaves 10 pixels before it and 15 after
        // it within the pitch of 55 for the wires.
        m_canvas.Rectangle(m_x0 + 10, m_y0 + 10, m_x0 + 40, m_y0 + 40);
    }

    // A line from (x1, y1) to (x2, y2) and the field's value at (lx, ly),
    // all relative to the element's origin.
    void Wire(Byte field, int x1, int y1, int x2, int y2, int lx, int ly)
    {
        // A field other than 0 or 1 takes the pen of the part drawn before it, so the order of the
        // calls shows in the picture; its label still gives the real value.
        PenBy(field);
        m_canvas.MoveTo(m_x0 + x1, m_y0 + y1);
        m_canvas.LineTo(m_x0 + x2, m_y0 + y2);
        Label(field, lx, ly);
    }

    void Label(int value, int lx, int ly) { Number(m_canvas, m_x0 + lx, m_y0 + ly, value); }

    void Coordinates(int row, int col)
    {
        // The pair is printed as passed, counted from 0, unlike the row labels of the tables,
        // which start at 1.
        if (!Beyond(m_canvas, m_x0 + 11, m_y0 + 11))
            m_canvas.TextOut(m_x0 + 11, m_y0 + 11, QStringLiteral("%1:%2").arg(row).arg(col));
    }

private:
    void PenBy(Byte field)
    {
        if (field == 1)
            m_canvas.SelectPen(m_res.m_penRed);
        else if (field == 0)
            m_canvas.SelectPen(m_res.m_penBlue);
    }

    platform::Canvas& m_canvas;
    const DrawingResources& m_res;
    int m_x0;
    int m_y0;
};

}  // namespace

void DrawMediumAValues(platform::Canvas& canvas, const ProcessorState& st)
{
    PlainValues(canvas, FrameRows(st), FrameCols(st), [&st](int i, int j) { return st.m_mediumA[i][j].bit; });
}

void DrawLinkValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st, LinkMedium medium)
{
    const auto& links = Links(st, medium);
    const int rows = FrameRows(st);
    const int cols = FrameCols(st);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const int value = links[i][j].result;
            Emphasis(canvas, res, value == 1);
            Number(canvas, ValuesDigitX(j), ValuesDigitY(i), value);
        }
        // The label takes the look of the row's last digit.
        RowLabel(canvas, i, cols);
    }
}

void DrawBufferValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    const int rows = FrameRows(st);
    const int cols = FrameCols(st);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const int value = st.m_buffer[i][j];
            Emphasis(canvas, res, value == 1);
            Number(canvas, ValuesDigitX(j), ValuesDigitY(i), value);
        }
        // Without this, a row ending in 1 would get a red bold label, as it does in
        // DrawLinkValues.
        Emphasis(canvas, res, false);
        RowLabel(canvas, i, cols);
    }
}

void DrawObjectValues(platform::Canvas& canvas, const ProcessorState& st)
{
    // The object has its own limit, kMaxObject, which is separate from the frame's.
    PlainValues(canvas, Clamp(st.m_nObjRows, kMaxObject), Clamp(st.m_nObjCols, kMaxObject),
                [&st](int i, int j) { return st.m_object[i][j]; });
}

void DrawMaskValues(platform::Canvas& canvas, const ProcessorState& st)
{
    PlainValues(canvas, Clamp(st.m_nMaskRows, kMaxObject), Clamp(st.m_nMaskCols, kMaxObject),
                [&st](int i, int j) { return st.m_mask[i][j]; });
}

void DrawResult(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    const int rows = FrameRows(st);
    const int cols = FrameCols(st);
    for (int i = 0; i < rows; ++i) {
        const int yb = 21 + 15 * i;
        for (int j = 0; j < cols; ++j) {
            const int xr = 20 + 15 * j;
            if (st.m_buffer[i][j] == 1) {
                canvas.SetTextColor(kRed);
                // The outline reaches back from the marked cell by the object's size. For a mark
                // at row 4, column 5 and an object of 3 rows by 2 columns, yb = 81, xr = 95, yt =
                // 36 and xl = 65, which encloses rows 2 to 4 and columns 4 to 5.
                const int yt = 21 + 15 * (i - st.m_nObjRows);
                const int xl = 20 + 15 * (j - st.m_nObjCols);
                canvas.SelectPen(res.m_penRed);
                // The fifth point repeats the first, because a polyline does not close itself.
                canvas.Polyline({{xr, yb}, {xr, yt}, {xl, yt}, {xl, yb}, {xr, yb}});
            } else {
                canvas.SetTextColor(kBlack);
            }
            // Taking 10 and 11 off the outline's corner gives 10 + 15 j and 10 + 15 i, the same
            // digit positions as in the other tables. Only the digit of a marked cell is red, not
            // the whole occurrence.
            Number(canvas, xr - 10, yb - 11, st.m_frame[i][j]);
        }
        // The row's last digit may have left the colour red.
        canvas.SetTextColor(kBlack);
        Number(canvas, ValuesLabelX(cols), yb - 11, i + 1);
    }
}

void DrawMediumAElements(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    const int rows = FrameRows(st);
    const int cols = FrameCols(st);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const AElement& e = st.m_mediumA[i][j];
            ElementPainter p(canvas, res, i, j);
            p.Body(e.result);
            p.Wire(e.inLeft, 0, 20, 10, 20, 0, 20);
            // The wire ends at 70, which is 15 pixels into the next element's cell. That element
            // is painted later, so its body and its own input wire from 55 to 65 go over this one;
            // the bottom wire meets the next row in the same way.
            p.Wire(e.outRight, 40, 20, 70, 20, 40, 20);
            p.Wire(e.inTop, 20, 0, 20, 10, 25, 0);
            p.Wire(e.outBottom, 20, 40, 20, 70, 25, 40);
            p.Wire(e.result, 30, 30, 50, 50, 45, 45);
            p.Label(e.bit, 25, 25);
            p.Coordinates(i, j);
        }
}

void DrawLinkElements(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st,
                      LinkMedium medium)
{
    const auto& links = Links(st, medium);
    const auto& triggers = Triggers(st, medium);
    const int rows = FrameRows(st);
    const int cols = FrameCols(st);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const LinkElement& e = links[i][j];
            ElementPainter p(canvas, res, i, j);
            p.Body(e.result);
            p.Wire(e.chainIn, 0, 20, 10, 20, 0, 20);
            p.Wire(e.chainOut, 40, 20, 70, 20, 40, 20);
            p.Wire(e.inTop, 20, 0, 20, 10, 25, 0);
            p.Wire(e.result, 30, 30, 50, 50, 45, 45);
            // The trigger's state comes from a separate array with the same indexes and stands
            // where medium A shows its bit.
            p.Label(triggers[i][j].state, 25, 25);
            p.Coordinates(i, j);
        }
}

}  // namespace morvek2
