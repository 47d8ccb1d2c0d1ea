#include "MatrixRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace morvek2 {
namespace {

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

// Sizes come from files and dialogs; drawing never reads past the arrays.
int Clamp(int n, int capacity) { return std::clamp(n, 0, capacity); }

int FrameRows(const ProcessorState& st) { return Clamp(st.m_nFrameRows, kMaxFrame); }

int FrameCols(const ProcessorState& st) { return Clamp(st.m_nFrameCols, kMaxFrame); }

// Text starting right of or below the surface leaves no pixel on it; a large
// frame drawn on a screen-sized canvas skips it.
bool Beyond(const platform::Canvas& canvas, int x, int y) { return x >= canvas.Width() || y >= canvas.Height(); }

void Number(platform::Canvas& canvas, int x, int y, int value)
{
    if (!Beyond(canvas, x, y))
        canvas.TextOut(x, y, QString::number(value));
}

void RowLabel(platform::Canvas& canvas, int row, int cols)
{
    Number(canvas, ValuesLabelX(cols), ValuesDigitY(row), row + 1);
}

// How many of count items starting at first, pitch apart, start before end:
// rows and columns past the canvas leave no pixel on it and are not visited.
int ShownCount(int count, std::int64_t first, int pitch, int end)
{
    if (count <= 0 || first >= end)
        return 0;
    return static_cast<int>(std::min<std::int64_t>(count, (end - first + pitch - 1) / pitch));
}

int ShownRows(const platform::Canvas& canvas, int rows)
{
    return ShownCount(rows, ValuesDigitY(0), 15, canvas.Height());
}

int ShownCols(const platform::Canvas& canvas, int cols)
{
    return ShownCount(cols, ValuesDigitX(0), 15, canvas.Width());
}

// Digits in whatever font and colour the canvas holds.
template <typename Value>
void PlainValues(platform::Canvas& canvas, int rows, int cols, Value value)
{
    const int shownRows = ShownRows(canvas, rows);
    const int shownCols = ShownCols(canvas, cols);
    for (int i = 0; i < shownRows; ++i) {
        for (int j = 0; j < shownCols; ++j)
            Number(canvas, ValuesDigitX(j), ValuesDigitY(i), value(i, j));
        RowLabel(canvas, i, cols);
    }
}

// The red bold or black normal look of a digit, set on the canvas only when
// it changes; the first use always sets it.
class Emphasis {
public:
    Emphasis(platform::Canvas& canvas, const DrawingResources& res) : m_canvas(canvas), m_res(res) {}

    void Set(bool one)
    {
        if (m_known && m_one == one)
            return;
        m_canvas.SetTextColor(one ? kRed : kBlack);
        m_canvas.SelectFont(one ? m_res.m_fontBold : m_res.m_fontNormal);
        m_known = true;
        m_one = one;
    }

private:
    platform::Canvas& m_canvas;
    const DrawingResources& m_res;
    bool m_known = false;
    bool m_one = false;
};

// Values drawn red and bold where they are 1; after each row its label, in
// the look labelLook(i) gives it. The canvas is left as drawing every cell
// would leave it: in the look of the last row's label.
template <typename Value, typename LabelLook>
void EmphasisedValues(platform::Canvas& canvas, const DrawingResources& res, int rows, int cols, Value value,
                      LabelLook labelLook)
{
    Emphasis look(canvas, res);
    const int shownRows = ShownRows(canvas, rows);
    const int shownCols = ShownCols(canvas, cols);
    for (int i = 0; i < shownRows; ++i) {
        for (int j = 0; j < shownCols; ++j) {
            const int v = value(i, j);
            look.Set(v == 1);
            Number(canvas, ValuesDigitX(j), ValuesDigitY(i), v);
        }
        if (const std::optional<bool> one = labelLook(i))
            look.Set(*one);
        RowLabel(canvas, i, cols);
    }
    if (rows > 0)
        if (const std::optional<bool> one = labelLook(rows - 1))
            look.Set(*one);
}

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
    ElementPainter(platform::Canvas& canvas, const DrawingResources& res, int row, int col)
        : m_canvas(canvas), m_res(res), m_x0(kElementPitch * col), m_y0(kElementPitch * row)
    {
        m_canvas.SelectFont(m_res.m_fontNormal);
        m_canvas.SelectPen(m_res.m_penBlack);
    }

    void Body(Byte field)
    {
        PenBy(field);
        m_canvas.Rectangle(m_x0 + 10, m_y0 + 10, m_x0 + 40, m_y0 + 40);
    }

    // A line from (x1, y1) to (x2, y2) and the field's value at (lx, ly),
    // all relative to the element's origin.
    void Wire(Byte field, int x1, int y1, int x2, int y2, int lx, int ly)
    {
        PenBy(field);
        m_canvas.MoveTo(m_x0 + x1, m_y0 + y1);
        m_canvas.LineTo(m_x0 + x2, m_y0 + y2);
        Label(field, lx, ly);
    }

    void Label(int value, int lx, int ly) { Number(m_canvas, m_x0 + lx, m_y0 + ly, value); }

    void Coordinates(int row, int col)
    {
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
    const int cols = FrameCols(st);
    // The label takes the look of the row's last digit (none in a row of none).
    EmphasisedValues(
        canvas, res, FrameRows(st), cols, [&links](int i, int j) { return int{links[i][j].result}; },
        [&links, cols](int i) {
            return cols > 0 ? std::optional<bool>(links[i][cols - 1].result == 1) : std::nullopt;
        });
}

void DrawBufferValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    EmphasisedValues(
        canvas, res, FrameRows(st), FrameCols(st), [&st](int i, int j) { return int{st.m_buffer[i][j]}; },
        [](int) { return std::optional<bool>(false); });
}

void DrawObjectValues(platform::Canvas& canvas, const ProcessorState& st)
{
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
    // A row or column is worth visiting while its digits or the tops or left
    // sides of the outlines it ends are on the canvas.
    const std::int64_t reachUp = 15 * std::int64_t{std::max(st.m_nObjRows, 0)};
    const std::int64_t reachLeft = 15 * std::int64_t{std::max(st.m_nObjCols, 0)};
    const int shownRows = ShownCount(rows, std::min<std::int64_t>(10, 21 - reachUp), 15, canvas.Height());
    const int shownCols = ShownCount(cols, std::min<std::int64_t>(10, 20 - reachLeft), 15, canvas.Width());
    for (int i = 0; i < shownRows; ++i) {
        const int yb = 21 + 15 * i;
        for (int j = 0; j < shownCols; ++j) {
            const int xr = 20 + 15 * j;
            if (st.m_buffer[i][j] == 1) {
                canvas.SetTextColor(kRed);
                const int yt = 21 + 15 * (i - st.m_nObjRows);
                const int xl = 20 + 15 * (j - st.m_nObjCols);
                canvas.SelectPen(res.m_penRed);
                canvas.Polyline({{xr, yb}, {xr, yt}, {xl, yt}, {xl, yb}, {xr, yb}});
            } else {
                canvas.SetTextColor(kBlack);
            }
            Number(canvas, xr - 10, yb - 11, st.m_frame[i][j]);
        }
        canvas.SetTextColor(kBlack);
        Number(canvas, ValuesLabelX(cols), yb - 11, i + 1);
    }
    // The canvas as drawing every cell leaves it.
    if (rows > 0)
        canvas.SetTextColor(kBlack);
    bool marked = false;
    for (int i = 0; i < rows && !marked; ++i)
        marked = std::find(st.m_buffer[i], st.m_buffer[i] + cols, Byte{1}) != st.m_buffer[i] + cols;
    if (marked)
        canvas.SelectPen(res.m_penRed);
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
            p.Label(triggers[i][j].state, 25, 25);
            p.Coordinates(i, j);
        }
}

}  // namespace morvek2
