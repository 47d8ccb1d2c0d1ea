#include "MatrixRenderer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

// The items [begin, end) of count, pitch apart, whose extent (item k covers
// low + k pitch to high + k pitch) meets [lo, hi): rows and columns that leave
// no pixel on the part of the canvas held are not visited.
struct Span {
    int begin = 0;
    int end = 0;
    bool Has(int k) const { return k >= begin && k < end; }
};

Span Shown(int count, std::int64_t low, std::int64_t high, int pitch, std::int64_t lo, std::int64_t hi)
{
    if (count <= 0 || low >= hi)
        return {};
    const std::int64_t begin = lo > high ? (lo - high + pitch - 1) / pitch : 0;
    const std::int64_t end = std::min<std::int64_t>(count, (hi - low + pitch - 1) / pitch);
    if (begin >= end)
        return {};
    return {static_cast<int>(begin), static_cast<int>(end)};
}

// The held rows and columns of a values grid: a digit's text is no taller than
// its pitch, and no value is wider than three.
Span ShownRows(const platform::Canvas& canvas, int rows)
{
    const QRect held = canvas.HeldArea();
    return Shown(rows, ValuesDigitY(0), ValuesDigitY(0) + 30, 15, held.top(), held.y() + held.height());
}

Span ShownCols(const platform::Canvas& canvas, int cols)
{
    const QRect held = canvas.HeldArea();
    return Shown(cols, ValuesDigitX(0), ValuesDigitX(0) + 45, 15, held.left(), held.x() + held.width());
}

// Digits in whatever font and colour the canvas holds.
template <typename Value>
void PlainValues(platform::Canvas& canvas, int rows, int cols, Value value)
{
    const Span shownRows = ShownRows(canvas, rows);
    const Span shownCols = ShownCols(canvas, cols);
    for (int i = shownRows.begin; i < shownRows.end; ++i) {
        for (int j = shownCols.begin; j < shownCols.end; ++j)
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
    const Span shownRows = ShownRows(canvas, rows);
    const Span shownCols = ShownCols(canvas, cols);
    for (int i = shownRows.begin; i < shownRows.end; ++i) {
        for (int j = shownCols.begin; j < shownCols.end; ++j) {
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

// A copy of rows x cols cells of the state, for a picture that is drawn
// again after the state has moved on.
template <typename T>
class Grid {
public:
    template <typename Cell>
    Grid(int rows, int cols, Cell cell)
        : m_cols(cols), m_cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
    {
        // Row by row into place: a plain loop the compiler turns into block copies.
        T* to = m_cells.data();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                *to++ = cell(i, j);
    }

    const T& operator()(int i, int j) const
    {
        return m_cells[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_cols) + static_cast<std::size_t>(j)];
    }

private:
    int m_cols;
    std::vector<T> m_cells;
};

template <typename T, typename Cell>
std::shared_ptr<const Grid<T>> Copied(int rows, int cols, Cell cell)
{
    return std::make_shared<const Grid<T>>(rows, cols, cell);
}

template <typename Result>
void LinkValues(platform::Canvas& canvas, const DrawingResources& res, int rows, int cols, Result result)
{
    // The label takes the look of the row's last digit (none in a row of none).
    EmphasisedValues(
        canvas, res, rows, cols, [&result](int i, int j) { return int{result(i, j)}; },
        [&result, cols](int i) { return cols > 0 ? std::optional<bool>(result(i, cols - 1) == 1) : std::nullopt; });
}

template <typename Buffer>
void BufferValues(platform::Canvas& canvas, const DrawingResources& res, int rows, int cols, Buffer buffer)
{
    EmphasisedValues(
        canvas, res, rows, cols, [&buffer](int i, int j) { return int{buffer(i, j)}; },
        [](int) { return std::optional<bool>(false); });
}

template <typename Frame, typename Buffer>
void Result(platform::Canvas& canvas, const DrawingResources& res, int rows, int cols, int objRows, int objCols,
            Frame frame, Buffer buffer)
{
    // A row or column is worth visiting while its digits or the outlines it
    // ends (up and left of its digit) meet the part of the canvas held.
    const std::int64_t reachUp = 15 * std::int64_t{std::max(objRows, 0)};
    const std::int64_t reachLeft = 15 * std::int64_t{std::max(objCols, 0)};
    const QRect held = canvas.HeldArea();
    const Span shownRows =
        Shown(rows, std::min<std::int64_t>(10, 21 - reachUp), 22 + 15, 15, held.top(), held.y() + held.height());
    const Span shownCols =
        Shown(cols, std::min<std::int64_t>(10, 20 - reachLeft), 10 + 45, 15, held.left(), held.x() + held.width());
    for (int i = shownRows.begin; i < shownRows.end; ++i) {
        const int yb = 21 + 15 * i;
        for (int j = shownCols.begin; j < shownCols.end; ++j) {
            const int xr = 20 + 15 * j;
            if (buffer(i, j) == 1) {
                canvas.SetTextColor(kRed);
                const int yt = 21 + 15 * (i - objRows);
                const int xl = 20 + 15 * (j - objCols);
                canvas.SelectPen(res.m_penRed);
                canvas.Polyline({{xr, yb}, {xr, yt}, {xl, yt}, {xl, yb}, {xr, yb}});
            } else {
                canvas.SetTextColor(kBlack);
            }
            Number(canvas, xr - 10, yb - 11, frame(i, j));
        }
        canvas.SetTextColor(kBlack);
        Number(canvas, ValuesLabelX(cols), yb - 11, i + 1);
    }
    // The canvas as drawing every cell leaves it.
    if (rows > 0)
        canvas.SetTextColor(kBlack);
    bool marked = false;
    for (int i = 0; i < rows && !marked; ++i)
        for (int j = 0; j < cols && !marked; ++j)
            marked = buffer(i, j) == 1;
    if (marked)
        canvas.SelectPen(res.m_penRed);
}

// Every element whose lines and labels meet the part of the canvas held, and
// the last one in any case, which leaves the canvas as drawing them all does.
template <typename DrawOne>
void Elements(platform::Canvas& canvas, int rows, int cols, DrawOne draw)
{
    const QRect held = canvas.HeldArea();
    const Span shownRows = Shown(rows, 0, 75, kElementPitch, held.top(), held.y() + held.height());
    const Span shownCols = Shown(cols, 0, 75, kElementPitch, held.left(), held.x() + held.width());
    for (int i = shownRows.begin; i < shownRows.end; ++i)
        for (int j = shownCols.begin; j < shownCols.end; ++j)
            draw(i, j);
    if (rows > 0 && cols > 0 && !(shownRows.Has(rows - 1) && shownCols.Has(cols - 1)))
        draw(rows - 1, cols - 1);
}

template <typename At>
void MediumAElements(platform::Canvas& canvas, const DrawingResources& res, int rows, int cols, At at)
{
    Elements(canvas, rows, cols, [&](int i, int j) {
        const AElement& e = at(i, j);
        ElementPainter p(canvas, res, i, j);
        p.Body(e.result);
        p.Wire(e.inLeft, 0, 20, 10, 20, 0, 20);
        p.Wire(e.outRight, 40, 20, 70, 20, 40, 20);
        p.Wire(e.inTop, 20, 0, 20, 10, 25, 0);
        p.Wire(e.outBottom, 20, 40, 20, 70, 25, 40);
        p.Wire(e.result, 30, 30, 50, 50, 45, 45);
        p.Label(e.bit, 25, 25);
        p.Coordinates(i, j);
    });
}

template <typename Link, typename Trigger>
void LinkElements(platform::Canvas& canvas, const DrawingResources& res, int rows, int cols, Link link, Trigger state)
{
    Elements(canvas, rows, cols, [&](int i, int j) {
        const LinkElement& e = link(i, j);
        ElementPainter p(canvas, res, i, j);
        p.Body(e.result);
        p.Wire(e.chainIn, 0, 20, 10, 20, 0, 20);
        p.Wire(e.chainOut, 40, 20, 70, 20, 40, 20);
        p.Wire(e.inTop, 20, 0, 20, 10, 25, 0);
        p.Wire(e.result, 30, 30, 50, 50, 45, 45);
        p.Label(state(i, j), 25, 25);
        p.Coordinates(i, j);
    });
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

int ObjectRows(const ProcessorState& st) { return Clamp(st.m_nObjRows, kMaxObject); }
int ObjectCols(const ProcessorState& st) { return Clamp(st.m_nObjCols, kMaxObject); }
int MaskRows(const ProcessorState& st) { return Clamp(st.m_nMaskRows, kMaxObject); }
int MaskCols(const ProcessorState& st) { return Clamp(st.m_nMaskCols, kMaxObject); }

// The resources a picture keeps for drawing again.
std::shared_ptr<const DrawingResources> Kept(const DrawingResources& res)
{
    return std::make_shared<const DrawingResources>(res);
}

}  // namespace

void DrawMediumAValues(platform::Canvas& canvas, const ProcessorState& st)
{
    PlainValues(canvas, FrameRows(st), FrameCols(st), [&st](int i, int j) { return st.m_mediumA[i][j].bit; });
}

void DrawLinkValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st, LinkMedium medium)
{
    const auto& links = Links(st, medium);
    LinkValues(canvas, res, FrameRows(st), FrameCols(st), [&links](int i, int j) { return links[i][j].result; });
}

void DrawBufferValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    BufferValues(canvas, res, FrameRows(st), FrameCols(st), [&st](int i, int j) { return st.m_buffer[i][j]; });
}

void DrawObjectValues(platform::Canvas& canvas, const ProcessorState& st)
{
    PlainValues(canvas, ObjectRows(st), ObjectCols(st), [&st](int i, int j) { return st.m_object[i][j]; });
}

void DrawMaskValues(platform::Canvas& canvas, const ProcessorState& st)
{
    PlainValues(canvas, MaskRows(st), MaskCols(st), [&st](int i, int j) { return st.m_mask[i][j]; });
}

void DrawResult(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    Result(
        canvas, res, FrameRows(st), FrameCols(st), st.m_nObjRows, st.m_nObjCols,
        [&st](int i, int j) { return st.m_frame[i][j]; }, [&st](int i, int j) { return st.m_buffer[i][j]; });
}

void DrawMediumAElements(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st)
{
    MediumAElements(canvas, res, FrameRows(st), FrameCols(st),
                    [&st](int i, int j) -> const AElement& { return st.m_mediumA[i][j]; });
}

void DrawLinkElements(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st,
                      LinkMedium medium)
{
    const auto& links = Links(st, medium);
    const auto& triggers = Triggers(st, medium);
    LinkElements(
        canvas, res, FrameRows(st), FrameCols(st), [&links](int i, int j) -> const LinkElement& { return links[i][j]; },
        [&triggers](int i, int j) { return triggers[i][j].state; });
}

MatrixPicture MediumAValuesPicture(const ProcessorState& st)
{
    const int rows = FrameRows(st), cols = FrameCols(st);
    auto bits = Copied<Byte>(rows, cols, [&st](int i, int j) { return st.m_mediumA[i][j].bit; });
    return [rows, cols, bits](platform::Canvas& canvas) { PlainValues(canvas, rows, cols, std::cref(*bits)); };
}

MatrixPicture LinkValuesPicture(const DrawingResources& res, const ProcessorState& st, LinkMedium medium)
{
    const auto& links = Links(st, medium);
    const int rows = FrameRows(st), cols = FrameCols(st);
    auto result = Copied<Byte>(rows, cols, [&links](int i, int j) { return links[i][j].result; });
    return [rows, cols, result, kept = Kept(res)](platform::Canvas& canvas) {
        LinkValues(canvas, *kept, rows, cols, std::cref(*result));
    };
}

MatrixPicture BufferValuesPicture(const DrawingResources& res, const ProcessorState& st)
{
    const int rows = FrameRows(st), cols = FrameCols(st);
    auto buffer = Copied<Byte>(rows, cols, [&st](int i, int j) { return st.m_buffer[i][j]; });
    return [rows, cols, buffer, kept = Kept(res)](platform::Canvas& canvas) {
        BufferValues(canvas, *kept, rows, cols, std::cref(*buffer));
    };
}

MatrixPicture ObjectValuesPicture(const ProcessorState& st)
{
    const int rows = ObjectRows(st), cols = ObjectCols(st);
    auto object = Copied<Byte>(rows, cols, [&st](int i, int j) { return st.m_object[i][j]; });
    return [rows, cols, object](platform::Canvas& canvas) { PlainValues(canvas, rows, cols, std::cref(*object)); };
}

MatrixPicture MaskValuesPicture(const ProcessorState& st)
{
    const int rows = MaskRows(st), cols = MaskCols(st);
    auto mask = Copied<Byte>(rows, cols, [&st](int i, int j) { return st.m_mask[i][j]; });
    return [rows, cols, mask](platform::Canvas& canvas) { PlainValues(canvas, rows, cols, std::cref(*mask)); };
}

MatrixPicture ResultPicture(const DrawingResources& res, const ProcessorState& st)
{
    const int rows = FrameRows(st), cols = FrameCols(st);
    const int objRows = st.m_nObjRows, objCols = st.m_nObjCols;
    auto frame = Copied<Byte>(rows, cols, [&st](int i, int j) { return st.m_frame[i][j]; });
    auto buffer = Copied<Byte>(rows, cols, [&st](int i, int j) { return st.m_buffer[i][j]; });
    return [rows, cols, objRows, objCols, frame, buffer, kept = Kept(res)](platform::Canvas& canvas) {
        Result(canvas, *kept, rows, cols, objRows, objCols, std::cref(*frame), std::cref(*buffer));
    };
}

MatrixPicture MediumAElementsPicture(const DrawingResources& res, const ProcessorState& st)
{
    const int rows = FrameRows(st), cols = FrameCols(st);
    auto elements = Copied<AElement>(rows, cols, [&st](int i, int j) { return st.m_mediumA[i][j]; });
    return [rows, cols, elements, kept = Kept(res)](platform::Canvas& canvas) {
        MediumAElements(canvas, *kept, rows, cols, std::cref(*elements));
    };
}

MatrixPicture LinkElementsPicture(const DrawingResources& res, const ProcessorState& st, LinkMedium medium)
{
    const auto& links = Links(st, medium);
    const auto& triggers = Triggers(st, medium);
    const int rows = FrameRows(st), cols = FrameCols(st);
    auto elements = Copied<LinkElement>(rows, cols, [&links](int i, int j) { return links[i][j]; });
    auto states = Copied<Byte>(rows, cols, [&triggers](int i, int j) { return triggers[i][j].state; });
    return [rows, cols, elements, states, kept = Kept(res)](platform::Canvas& canvas) {
        LinkElements(canvas, *kept, rows, cols, std::cref(*elements), std::cref(*states));
    };
}

}  // namespace morvek2
