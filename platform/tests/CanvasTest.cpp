/*
 * Checks the drawing surface pixel by pixel: shapes, lines, text and copies are drawn on small
 * canvases and compared with written letter pictures, sets of points, or a second canvas that got
 * the same picture another way. The first tests fix the plain drawing rules, and the later ones
 * compare against plain drawing: a scaled canvas with a scale-1 one, a canvas without stored
 * pixels with one that has them, a canvas holding a part with a whole one. A new canvas takes the
 * default scale in force when it is made, so the order of scale guards and canvases inside a test
 * matters.
 */
#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/ScaledPicture.h"

using platform::Brush;
using platform::Canvas;
using platform::Color;
using platform::Pen;
using platform::PixelView;
using platform::Rgb;

namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kGrey = Rgb(192, 192, 192);

// Pictures are written one letter per pixel.
const std::map<char, Color> kPalette = {{'.', kWhite}, {'r', kRed},   {'b', kBlue},
                                        {'g', kGreen}, {'k', kBlack}, {'s', kGrey}};

// Reads through GetPixel, so the picture has one letter per logical pixel and the same size at
// every canvas scale.
std::vector<std::string> Picture(const Canvas& c)
{
    std::vector<std::string> rows;
    for (int y = 0; y < c.Height(); ++y) {
        std::string row;
        for (int x = 0; x < c.Width(); ++x) {
            // A colour outside the palette stays '?', which no written picture contains, so a
            // blended or wrong shade fails the comparison.
            char letter = '?';
            // There is no early exit, and none is needed: the palette's colours all differ, so at
            // most one letter can match.
            for (const auto& [l, colour] : kPalette)
                if (colour == c.GetPixel(x, y))
                    letter = l;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

using Points = std::set<std::pair<int, int>>;

// Collects the pixels that differ from the background as a set, so a comparison depends on which
// pixels were touched and not on the order they were drawn in.
Points PixelsNot(const Canvas& c, Color background)
{
    Points p;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) != background)
                p.insert({x, y});
    return p;
}

}  // namespace

struct RectangleCase {
    const char* name;
    Pen pen;
    Brush brush;
    // Two corners, not a corner and a size. The second one is left out: 1, 1, 5, 4 covers columns
    // 1 to 4 and rows 1 to 3.
    int x1, y1, x2, y2;
    // Five rows of six letters, the size of the canvas each case is drawn on.
    std::vector<std::string> expected;
};

// The outline lies wholly inside the rectangle, whatever the pen's width. With a two-pixel pen on
// 0, 0, 6, 5 the border takes columns 0, 1, 4, 5 and rows 0, 1, 3, 4, so the brush keeps only two
// pixels of row 2. In the clipped case the left and top borders fall off the surface, which is why
// its first pixel is the brush's blue.
TEST(CanvasRectangle, OutlineAndFillLeaveOutRightAndBottomEdges)
{
    // clang-format off: a case per line, its picture beside it
    const RectangleCase cases[] = {
        {"thin pen, solid brush",
         {kRed, 1},
         Brush::Solid(kBlue),
         1,
         1,
         5,
         4,
         {"......", ".rrrr.", ".rbbr.", ".rrrr.", "......"}},
        {"corners given the other way round",
         {kRed, 1},
         Brush::Solid(kBlue),
         5,
         4,
         1,
         1,
         {"......", ".rrrr.", ".rbbr.", ".rrrr.", "......"}},
        {"hollow brush keeps the inside",
         {kRed, 1},
         Brush::Hollow(),
         0,
         0,
         4,
         4,
         {"rrrr..", "r..r..", "r..r..", "rrrr..", "......"}},
        {"two-pixel pen stays inside",
         {kRed, 2},
         Brush::Solid(kBlue),
         0,
         0,
         6,
         5,
         {"rrrrrr", "rrrrrr", "rrbbrr", "rrrrrr", "rrrrrr"}},
        {"one by one is a single pen pixel",
         {kRed, 1},
         Brush::Solid(kBlue),
         2,
         2,
         3,
         3,
         {"......", "......", "..r...", "......", "......"}},
        {"empty rectangle draws nothing",
         {kRed, 1},
         Brush::Solid(kBlue),
         2,
         2,
         2,
         4,
         {"......", "......", "......", "......", "......"}},
        {"clipped at the surface's edges",
         {kRed, 1},
         Brush::Solid(kBlue),
         -2,
         -1,
         3,
         3,
         {"bbr...", "bbr...", "rrr...", "......", "......"}},
        {"pen and brush of one colour clear an area",
         {kGrey, 2},
         Brush::Solid(kGrey),
         0,
         0,
         99,
         99,
         {"ssssss", "ssssss", "ssssss", "ssssss", "ssssss"}},
    };
    // clang-format on
    for (const RectangleCase& t : cases) {
        SCOPED_TRACE(t.name);
        // A new canvas for each case, so neither pixels nor a pen or brush carry over from the
        // case before.
        Canvas c(6, 5);
        c.SelectPen(t.pen);
        c.SelectBrush(t.brush);
        c.Rectangle(t.x1, t.y1, t.x2, t.y2);
        EXPECT_EQ(Picture(c), t.expected);
    }
}

// The selected pen and brush are red and blue only to show that FillRect takes no notice of them
// and draws no border.
TEST(CanvasRectangle, FillRectUsesItsOwnColourOnly)
{
    Canvas c(5, 3);
    c.SelectPen({kRed, 1});
    c.SelectBrush(Brush::Solid(kBlue));
    // The second pair is again a corner that is left out: columns 1 to 3 and rows 0 to 1 turn
    // green. Read as a size, 4 would reach column 4 as well.
    c.FillRect(1, 0, 4, 2, kGreen);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{".ggg.", ".ggg.", "....."}));
}

struct LineCase {
    const char* name;
    // The end given to LineTo, which is itself not drawn.
    int x, y;  // from (5, 5)
    Points expected;
};

TEST(CanvasLine, EveryOctantLeavesOutTheEndPixel)
{
    // clang-format off: a case per line, its picture beside it
    const LineCase cases[] = {
        {"east", 9, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {"west", 1, 5, {{5, 5}, {4, 5}, {3, 5}, {2, 5}}},
        {"south", 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
        {"north", 5, 2, {{5, 5}, {5, 4}, {5, 3}}},
        {"south-east diagonal", 8, 8, {{5, 5}, {6, 6}, {7, 7}}},
        {"north-west diagonal", 2, 2, {{5, 5}, {4, 4}, {3, 3}}},
        {"north-east diagonal", 8, 2, {{5, 5}, {6, 4}, {7, 3}}},
        {"south-west diagonal", 2, 8, {{5, 5}, {4, 6}, {3, 7}}},
        // Shallow lines: half-way steps go to the upper row.
        {"east, shallow down", 9, 7, {{5, 5}, {6, 5}, {7, 6}, {8, 6}}},
        {"east, shallow up", 9, 3, {{5, 5}, {6, 4}, {7, 4}, {8, 3}}},
        {"west, shallow down", 1, 7, {{5, 5}, {4, 5}, {3, 6}, {2, 6}}},
        {"west, shallow up", 1, 3, {{5, 5}, {4, 4}, {3, 4}, {2, 3}}},
        // Steep lines: half-way steps go to the left column.
        {"south, steep right", 7, 9, {{5, 5}, {5, 6}, {6, 7}, {6, 8}}},
        {"south, steep left", 3, 9, {{5, 5}, {4, 6}, {4, 7}, {3, 8}}},
        {"north, steep right", 7, 1, {{5, 5}, {5, 4}, {6, 3}, {6, 2}}},
        {"north, steep left", 3, 1, {{5, 5}, {4, 4}, {4, 3}, {3, 2}}},
        {"a third", 8, 6, {{5, 5}, {6, 5}, {7, 6}}},
        {"zero length", 5, 5, {}},
    };
    // clang-format on
    for (const LineCase& t : cases) {
        SCOPED_TRACE(t.name);
        Canvas c(11, 11);
        // The middle of the 11 by 11 surface. All the ends lie between 1 and 9, so clipping plays
        // no part here.
        c.MoveTo(5, 5);
        c.LineTo(t.x, t.y);
        EXPECT_EQ(PixelsNot(c, kWhite), t.expected);
        // The position moves to the end although that pixel is left out, so a following LineTo
        // starts by drawing it. This holds for the line of zero length too.
        EXPECT_EQ(c.CurrentPosition(), QPoint(t.x, t.y));
    }
}

TEST(CanvasLine, ConsecutiveLinesJoinAndLongLinesAreClipped)
{
    Canvas c(6, 4);
    // MoveTo returns the position it replaces, which on a new canvas is the origin.
    EXPECT_EQ(c.MoveTo(1, 1), QPoint(0, 0));
    c.LineTo(4, 1);
    // The first line left out (4, 1); this one draws it as its own start. The corner is therefore
    // closed, while (4, 3), the end of the last line, stays white.
    c.LineTo(4, 3);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"......", ".kkkk.", "....k.", "......"}));

    // Ends far outside: only the part on the surface is walked and drawn.
    Canvas d(6, 4);
    d.MoveTo(-1000000000, 2);
    d.LineTo(1000000000, 2);
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so the line's length has
    // to be worked out in a wider type. Walking that many steps one by one would also make the
    // test crawl.
    d.MoveTo(3, -2000000000);
    d.LineTo(3, 2000000000);
    EXPECT_EQ(Picture(d), (std::vector<std::string>{"...k..", "...k..", "kkkkkk", "...k.."}));
}

// Polyline leaves out its last point just as LineTo does. A closed figure has no gap only because
// its last point is also its first.
TEST(CanvasPolyline, ClosedWhenItEndsAtItsStart)
{
    Canvas c(7, 6);
    c.SelectPen({kRed, 1});
    c.MoveTo(6, 5);
    // The last segment stops before (5, 4), but the first one has already drawn that pixel as its
    // start.
    c.Polyline({{5, 4}, {5, 1}, {1, 1}, {1, 4}, {5, 4}});
    EXPECT_EQ(Picture(c), (std::vector<std::string>{".......", ".rrrrr.", ".r...r.", ".r...r.", ".rrrrr.", "......."}));
    EXPECT_EQ(c.CurrentPosition(), QPoint(6, 5));  // untouched by Polyline

    Canvas open(4, 3);
    // This one does not return to its start, so its last point (3, 2) stays white.
    open.Polyline({{0, 0}, {3, 0}, {3, 2}});
    EXPECT_EQ(Picture(open), (std::vector<std::string>{"kkkk", "...k", "...."}));
}

TEST(CanvasState, PenBrushAndColoursPersistUntilChanged)
{
    Canvas c(8, 4);
    c.SelectPen({kRed, 1});
    c.SelectBrush(Brush::Solid(kGreen));
    c.MoveTo(0, 0);
    c.LineTo(3, 0);
    c.LineTo(3, 3);  // still red, from where the last line ended
    // Red outline and green inside: the line drawing in between has changed neither the pen nor
    // the brush.
    c.Rectangle(5, 0, 8, 3);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"rrrr.rrr", "...r.rgr", "...r.rrr", "........"}));

    // Selecting hands back what was selected before, so a caller can put it back later. The two
    // colour setters below do the same.
    const Pen previous = c.SelectPen({kBlue, 2});
    EXPECT_EQ(previous.color, kRed);
    // Black is the text colour of a new canvas; the next call then returns the red set here.
    EXPECT_EQ(c.SetTextColor(kRed), kBlack);
    EXPECT_EQ(c.SetTextColor(kBlue), kRed);
    EXPECT_EQ(c.SetBkColor(kGrey), kWhite);

    // A new surface starts from the defaults again.
    c.Create(3, 2, kGrey);
    EXPECT_EQ(c.CurrentPen().color, kBlack);
    EXPECT_EQ(c.CurrentPen().width, 1);
    EXPECT_FALSE(c.CurrentBrush().hollow);
    EXPECT_EQ(c.CurrentBrush().color, kWhite);
    EXPECT_EQ(c.TextColor(), kBlack);
    // The grey passed to Create only fills the pixels. It does not become the background colour
    // for text, and the grey set by SetBkColor above is gone too.
    EXPECT_EQ(c.BkColor(), kWhite);
    EXPECT_EQ(c.CurrentPosition(), QPoint(0, 0));
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"sss", "sss"}));
}

TEST(CanvasState, FontAndTextColoursPersistBetweenTexts)
{
    Canvas c(40, 16);
    const platform::Font bold({"Arial Cyr", 13, platform::kWeightBold});
    // A copy taken before the selection, which must still describe the old font afterwards.
    const platform::Font before = c.CurrentFont();
    c.SelectFont(bold);
    // The default font must not be bold already, or the weight check at the end would prove
    // nothing.
    EXPECT_NE(before.Request().weight, platform::kWeightBold);
    c.SetTextColor(kRed);
    c.SetBkColor(kGrey);
    c.TextOut(0, 0, QStringLiteral("1"));
    c.TextOut(20, 0, QStringLiteral("1"));  // nothing selected again
    // Counts text pixels, since two blank halves would also be equal to each other.
    int red = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            // The second text was drawn 20 columns to the right of the first, so each pixel of the
            // left half has its partner 20 columns on.
            EXPECT_EQ(c.GetPixel(x + 20, y), c.GetPixel(x, y)) << x << "," << y;
            red += c.GetPixel(x + 20, y) == kRed;
        }
    EXPECT_GT(red, 0);
    // The corner of the second text's cell has the background colour: text is drawn opaque, on a
    // filled cell.
    EXPECT_EQ(c.GetPixel(20, 0), kGrey);
    EXPECT_EQ(c.CurrentFont().Request().weight, platform::kWeightBold);
}

TEST(CanvasPixels, SetAndGetInsideAndOutside)
{
    Canvas c(4, 3, kGrey);
    c.SetPixel(0, 0, Rgb(1, 2, 3));
    c.SetPixel(3, 2, 0xAB000000u | kBlue);  // the top byte is not a colour
    EXPECT_EQ(c.GetPixel(0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(c.GetPixel(3, 2), kBlue);
    EXPECT_EQ(c.GetPixel(1, 1), kGrey);

    // One step past each edge of the 4 by 3 surface, then a point so far out that y * 4 + x no
    // longer fits in an int. Coordinates must be checked before an index is made from them.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {1 << 30, 1 << 30}};
    for (auto [x, y] : outside) {
        c.SetPixel(x, y, kRed);
        EXPECT_EQ(c.GetPixel(x, y), platform::kInvalidColor) << x << "," << y;
    }
    // Shows that no outside write landed elsewhere. Unchecked, (4, 0) would give index 4, which is
    // the pixel (0, 1).
    EXPECT_EQ(PixelsNot(c, kGrey), (Points{{0, 0}, {3, 2}}));

    // A canvas made without a size is null. Drawing on it does nothing, and reading from it gives
    // the same invalid colour as reading outside a surface.
    Canvas empty;
    EXPECT_TRUE(empty.IsNull());
    empty.SetPixel(0, 0, kRed);
    empty.Rectangle(0, 0, 5, 5);
    empty.TextOut(0, 0, QStringLiteral("1"));
    EXPECT_EQ(empty.GetPixel(0, 0), platform::kInvalidColor);
}

namespace {

// A 3 x 2 source: r g b / k . s
Canvas SmallSource()
{
    // The pixel (1, 1) is not set below and keeps the white of a new canvas, the '.' in the
    // pictures.
    Canvas s(3, 2);
    s.SetPixel(0, 0, kRed);
    s.SetPixel(1, 0, kGreen);
    s.SetPixel(2, 0, kBlue);
    s.SetPixel(0, 1, kBlack);
    s.SetPixel(2, 1, kGrey);
    return s;
}

// The same six pixels as SmallSource, row by row from the top, so one expected picture serves both
// kinds of source.
const Color kSmallPixels[] = {kRed, kGreen, kBlue, kBlack, kWhite, kGrey};

}  // namespace

// Runs the same two copies from a canvas and from a bare pixel array; both must clip alike.
TEST(CanvasCopy, PlainCopiesFromCanvasAndPixelsClipBothSides)
{
    const Canvas source = SmallSource();
    const PixelView view{3, 2, kSmallPixels};
    for (int from = 0; from < 2; ++from) {
        SCOPED_TRACE(from == 0 ? "from a canvas" : "from pixels");
        Canvas c(5, 3, kGrey);
        if (from == 0)
            c.Copy(1, 1, 3, 2, source, 0, 0);
        else
            c.Copy(1, 1, view);
        // White is copied like any other colour: the '.' in the last row replaces the grey of the
        // destination.
        EXPECT_EQ(Picture(c), (std::vector<std::string>{"sssss", "srgbs", "sk.ss"}));

        // Block partly off the destination and partly off the source: the
        // target keeps whatever the source does not cover.
        Canvas d(3, 2, kGrey);
        if (from == 0)
            d.Copy(-1, 0, 4, 3, source, 0, 0);
        else
            d.Copy(-1, 0, 4, 3, view, 0, 0);
        // The block starts at column -1, so destination column x takes source column x + 1.
        // Columns 0 and 1 get source columns 1 and 2; column 2 would need source column 3, which
        // does not exist, and keeps its grey.
        EXPECT_EQ(Picture(d), (std::vector<std::string>{"gbs", ".ss"}));
    }
}

TEST(CanvasCopy, CopyWithinOneCanvasOverlapping)
{
    Canvas c = SmallSource();
    // Source and target share column 1. Copying in place from left to right would overwrite it
    // before it is read and give "rrr" in the first row; the expected "rrg" needs the pixels as
    // they were before the copy.
    c.Copy(1, 0, 2, 2, c, 0, 0);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"rrg", "kk."}));
}

TEST(CanvasCopy, StretchedCopyMakesSquaresPerPixel)
{
    const Canvas source = SmallSource();
    const PixelView view{3, 2, kSmallPixels};
    // Six by four from three by two makes each source pixel a 2 by 2 square. Column 6 and row 4
    // lie outside the target block and stay white.
    const std::vector<std::string> expected = {"rrggbb.", "rrggbb.", "kk..ss.", "kk..ss.", "......."};
    Canvas a(7, 5);
    a.StretchCopy(0, 0, 6, 4, source, 0, 0, 3, 2);
    EXPECT_EQ(Picture(a), expected);
    Canvas b(7, 5);
    b.StretchCopy(0, 0, 6, 4, view, 0, 0, 3, 2);
    EXPECT_EQ(Picture(b), expected);

    // Shrinking picks every other pixel; a sub-block of the source works too.
    Canvas s(3, 1);
    // Reads the enlarged picture back: three columns out of six, one row out of two, with no
    // blending of neighbours.
    s.StretchCopy(0, 0, 3, 1, a, 0, 0, 6, 2);
    EXPECT_EQ(Picture(s), (std::vector<std::string>{"rgb"}));
    Canvas t(2, 2);
    // Takes column 2 of the source alone, one wide and two high. It is doubled across and keeps
    // its height.
    t.StretchCopy(0, 0, 2, 2, view, 2, 0, 1, 2);
    EXPECT_EQ(Picture(t), (std::vector<std::string>{"bb", "ss"}));

    // Degenerate sizes and an empty picture draw nothing.
    Canvas u(2, 2);
    u.StretchCopy(0, 0, 0, 2, source, 0, 0, 3, 2);
    // A negative source width does not mirror the picture; the call is ignored like the one with a
    // zero width.
    u.StretchCopy(0, 0, 2, 2, source, 0, 0, -3, 2);
    u.Copy(0, 0, PixelView{});
    EXPECT_EQ(Picture(u), (std::vector<std::string>{"..", ".."}));
}

TEST(CanvasCopy, PaintsARegionOntoAPainter)
{
    const Canvas source = SmallSource();
    QImage target(8, 5, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        // The block ends the painter before the image is read below.
        QPainter p(&target);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);  // must not blur
        // With a point as target the region is painted at its own size: source columns 1 and 2
        // land at the image's top left corner.
        source.PaintTo(p, QPoint(0, 0), QRect(1, 0, 2, 2));
        // With a rectangle as target the region is stretched to fill it, here to twice its size.
        source.PaintTo(p, QRect(2, 1, 6, 4), QRect(0, 0, 3, 2));
        // Pixels with rubbish in their unused top byte still paint opaque.
        const platform::Color odd[] = {0x12000000u | kRed, 0xFF000000u | kBlue};
        // Two pixels side by side go to a 2 by 2 area, so each becomes one wide and two high: red
        // at (0, 2) and (0, 3), blue beside it.
        platform::PaintPixels(p, QRect(0, 2, 2, 2), PixelView{2, 1, odd}, QRect(0, 0, 2, 1));
    }
    // QImage reports an opaque pixel with 0xFF in its top byte, while the colour constants have
    // nothing there, so that byte is masked off before comparing.
    auto at = [&](int x, int y) { return target.pixel(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(at(0, 0), kGreen);
    EXPECT_EQ(at(1, 0), kBlue);
    EXPECT_EQ(at(0, 1), kWhite);
    EXPECT_EQ(at(1, 1), kGrey);
    EXPECT_EQ(at(0, 2), kRed);
    EXPECT_EQ(at(1, 3), kBlue);
    EXPECT_EQ(target.pixel(0, 2) >> 24, 0xFFu);
    const std::vector<std::string> stretched = {"rrggbb", "rrggbb", "kk..ss", "kk..ss"};
    // The stretched block starts at (2, 1) in the image, hence the offsets in the lookup.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(at(x + 2, y + 1), kPalette.at(stretched[y][x])) << x << "," << y;
}

namespace {

using platform::test::ScopedCanvasScale;

// A drawing made once per scale; what it copies from is made at the same scale.
struct ScaledDrawing {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing. Whatever a drawing
    // copies from has to be a constant or be made inside it.
    void (*draw)(Canvas&);
};

// Gives the picture a scaled canvas should hold: every pixel repeated as a square block of scale
// by scale.
QImage Enlarged(const QImage& image, int scale)
{
    // The ratio is changed on a copy, which leaves the caller's image as it was.
    QImage copy = image;
    copy.setDevicePixelRatio(1);
    // The fast transformation takes nearest pixels and blends nothing, so the result can be
    // compared exactly.
    return copy.scaled(copy.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

// A scaled canvas must decide everything in logical pixels, including rounding, clipping and line
// steps, and only then widen each pixel into a block. Working in device pixels would give finer
// lines and other stretch steps than scale 1.
TEST(CanvasScale, LinesFillsAndCopiesAreTheScaleOnePictureEnlarged)
{
    // clang-format off: a case per line
    const ScaledDrawing drawings[] = {
        {"rectangles, thin and wide pens",
         [](Canvas& c) {
             c.SelectBrush(Brush::Solid(kBlue));
             c.Rectangle(1, 1, 6, 5);
             c.SelectPen(Pen{kRed, 3});
             c.SelectBrush(Brush::Hollow());
             c.Rectangle(7, 2, 16, 11);
             // The corners are given the other way round, so that this form is compared at the
             // larger scales too.
             c.FillRect(12, 12, 3, 9, kGreen);
         }},
        {"lines in every octant, clipped",
         [](Canvas& c) {
             // The last end, (40, -9), is outside the 18 by 18 surface. Cutting that line at the
             // edge must not shift the pixels that remain.
             for (const QPoint end : {QPoint(17, 3), QPoint(15, 17), QPoint(2, 16), QPoint(0, 1), QPoint(40, -9)}) {
                 c.MoveTo(9, 9);
                 c.LineTo(end.x(), end.y());
             }
             c.SelectPen(Pen{kRed, 2});
             c.Polyline({{3, 3}, {14, 5}, {12, 14}, {3, 3}});
         }},
        {"pixels",
         [](Canvas& c) {
             c.SetPixel(0, 0, kRed);
             c.SetPixel(17, 17, kBlue);
             // Just past the right edge. The scaled image is 36 or 54 device pixels wide, so
             // testing 18 against that width would wrongly accept it.
             c.SetPixel(18, 0, kRed);
         }},
        {"copies from 1x pixels, plain and stretched",
         [](Canvas& c) {
             const PixelView view{3, 2, kSmallPixels};
             c.Copy(-1, 2, view);
             // Seven columns from three cannot be shared out evenly, so some source pixels get
             // more columns than others. The scaled canvas has to repeat exactly that uneven
             // division.
             c.StretchCopy(4, 4, 7, 5, view, 0, 0, 3, 2);
         }},
        {"copies from a canvas, within one and stretched",
         [](Canvas& c) {
             Canvas source = SmallSource();
             source.SelectPen(Pen{kBlue, 1});
             source.MoveTo(0, 1);
             source.LineTo(3, 0);
             c.Copy(2, 1, 3, 2, source, 0, 0);
             c.StretchCopy(5, 5, 10, 7, source, 0, 0, 3, 2);
             // Source columns 4 to 11 and target columns 10 to 17 overlap, as do the rows, so this
             // also tests reading before overwriting at each scale.
             c.Copy(10, 0, 8, 8, c, 4, 4);
         }},
    };
    // clang-format on
    for (const ScaledDrawing& d : drawings) {
        SCOPED_TRACE(d.name);
        // Made outside the scale guard below, so this is the reference all the larger scales are
        // compared with.
        Canvas one(18, 18, kGrey);
        d.draw(one);
        for (int scale : {2, 3}) {
            SCOPED_TRACE(scale);
            // Has to come before the canvas it is meant for, and has to last through the drawing,
            // because some drawings make source canvases of their own.
            const ScopedCanvasScale at(scale);
            Canvas scaled(18, 18, kGrey);
            d.draw(scaled);
            ASSERT_EQ(scaled.Scale(), scale);
            // Width stays in logical pixels, while the image behind it has 36 or 54 device pixels
            // a side.
            EXPECT_EQ(scaled.Width(), 18);
            EXPECT_EQ(scaled.Image().size(), QSize(18, 18) * scale);
            EXPECT_EQ(scaled.Image().devicePixelRatio(), scale);
            EXPECT_EQ(Picture(scaled), Picture(one));
            EXPECT_TRUE(platform::test::EnlargementFaults(one, scaled).empty());
            // Picture shows one letter for each logical pixel. This compares every device pixel,
            // so a block that is not of one colour is found as well.
            EXPECT_EQ(scaled.Image(), Enlarged(one.Image(), scale));
        }
    }
}

TEST(CanvasScale, SurfacesOfOtherScalesCopyByLogicalPixels)
{
    // Made before the guard, so it has another scale than the canvas it is copied to.
    Canvas one = SmallSource();
    const ScopedCanvasScale at(2);
    Canvas two(5, 3, kGrey);
    two.Copy(1, 1, 3, 2, one, 0, 0);
    EXPECT_EQ(Picture(two), (std::vector<std::string>{"sssss", "srgbs", "sk.ss"}));
    // QImage counts device pixels: the logical block at (1, 1) of 3 by 2 lies at (2, 2) and
    // measures 6 by 4.
    EXPECT_EQ(two.Image().copy(2, 2, 6, 4), Enlarged(one.Image(), 2));
    Canvas back(3, 2);
    back.SetPixel(0, 0, kBlue);
    {
        // The outer guard has set the default to 2; this inner one makes Create give a surface of
        // scale 1.
        const ScopedCanvasScale single(1);
        one.Create(3, 2);
    }
    // The way back: each 2 by 2 block of the larger surface becomes one pixel again.
    one.Copy(0, 0, 3, 2, two, 1, 1);
    EXPECT_EQ(one.Scale(), 1);
    EXPECT_EQ(Picture(one), (std::vector<std::string>{"rgb", "k.s"}));
}

// Text is the exception to plain enlargement. Its place and the size of its cell are those of
// scale 1, but the glyph inside is drawn from the face at the larger size and so has finer edges.
TEST(CanvasScale, TextIsTheFaceAtThatScaleInTheScaleOneCell)
{
    const platform::Font fonts[] = {
        platform::Font(platform::FontRequest{QStringLiteral("Arial Cyr"), 13, platform::kWeightBold}),
        platform::Font(platform::FontRequest{QStringLiteral("Times New Roman Cyr"), 17, platform::kWeightNormal}),
    };
    for (const platform::Font& font : fonts) {
        for (const QString& glyph : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("Я")}) {
            SCOPED_TRACE(glyph.toStdString() + " in " + font.Request().face.toStdString());
            // The order counts: this canvas is made before the guard sets the scale to 2, the
            // other one after it.
            Canvas one(30, 30, kWhite);
            const ScopedCanvasScale at(2);
            Canvas two(30, 30, kWhite);
            for (Canvas* c : {&one, &two}) {
                c->SelectFont(font);
                c->SetBkColor(kGrey);
                c->TextOut(3, 4, glyph);
            }
            // Measured on the scale-1 canvas in logical pixels; the same rectangle then describes
            // the cell on both canvases.
            const QRect cell(3, 4, one.TextWidth(glyph), font.CellHeight());
            // The cell and everything around it are those of scale 1.
            const platform::test::TextArea text[] = {{cell, kBlack, kGrey}};
            EXPECT_TRUE(platform::test::EnlargementFaults(one, two, text).empty());
            // Picture takes a logical rectangle and returns device pixels, four for each logical
            // one at scale 2.
            EXPECT_EQ(two.Picture(cell).size(), cell.size() * 2);
            // Not scale 1 enlarged: the face drawn at twice its size.
            EXPECT_TRUE(platform::test::DiffersFromEnlarged(one, two, cell));
            EXPECT_EQ(platform::test::GlyphMismatch(two, 3, 4, platform::test::FaceGlyph(font, glyph, 2, kBlack, kGrey),
                                                    kBlack, kGrey),
                      0);
        }
    }

    // A longer text keeps the scale-1 places of its glyphs.
    const ScopedCanvasScale at(2);
    const platform::Font& digits = fonts[0];
    Canvas word(40, 20, kWhite), parts(40, 20, kWhite);
    word.SelectFont(digits);
    parts.SelectFont(digits);
    word.TextOut(2, 1, QStringLiteral("10"));
    parts.TextOut(2, 1, QStringLiteral("1"));
    // The second digit starts where the logical width of the first one ends. The word must match
    // this placing exactly, so advances are not measured anew at the larger size.
    parts.TextOut(2 + parts.TextWidth(QStringLiteral("1")), 1, QStringLiteral("0"));
    EXPECT_EQ(word.Image(), parts.Image());
}

// Stepping back over a grid digit blanks it with two spaces; at every scale
// that must leave nothing of the digit.
TEST(CanvasScale, TwoSpacesBlankAGridDigitAtEveryScale)
{
    const platform::Font digits(platform::FontRequest{QStringLiteral("Arial Cyr"), 13, platform::kWeightBold});
    for (int scale = 1; scale <= Canvas::kMaxScale; ++scale)
        for (const QString& digit : {QStringLiteral("0"), QStringLiteral("1")}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", digit " + digit.toStdString());
            const ScopedCanvasScale at(scale);
            Canvas c(20, 20, kWhite);
            c.SelectFont(digits);
            // Counts device pixels, not logical ones, so that even a thin remnant inside a block
            // is noticed.
            const auto inked = [&c] {
                int n = 0;
                for (int y = 0; y < c.Image().height(); ++y)
                    for (int x = 0; x < c.Image().width(); ++x)
                        n += (c.Image().pixel(x, y) & 0xFFFFFFu) != kWhite;
                return n;
            };
            c.TextOut(3, 2, digit);
            // Without ink to begin with, the zero expected after the spaces would mean nothing.
            ASSERT_GT(inked(), 0);
            // Spaces have no ink, but their cells are filled with the background colour. Together
            // the two cells must be at least as wide as whatever the digit has drawn.
            c.TextOut(3, 2, QStringLiteral("  "));
            EXPECT_EQ(inked(), 0);
        }
}

// On a device of the canvas's own scale, painting must hand over the stored pixels unchanged, with
// no resampling on the way.
TEST(CanvasScale, PaintsDevicePixelsOneToOne)
{
    const ScopedCanvasScale at(2);
    Canvas source(6, 4, kGrey);
    source.SelectFont(platform::Font(platform::FontRequest{QStringLiteral("Arial Cyr"), 13, platform::kWeightBold}));
    source.TextOut(0, 0, QStringLiteral("1"));
    source.SetPixel(5, 3, kRed);

    QImage device(12, 8, QImage::Format_RGB32);
    // Twelve by eight device pixels at ratio 2 are 6 by 4 logical ones, the size of the source.
    device.setDevicePixelRatio(2);
    device.fill(Qt::white);
    {
        QPainter p(&device);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);  // must not blur
        source.PaintTo(p, QPoint(1, 1), QRect(1, 1, 5, 3));
    }
    QImage expected = source.Picture(QRect(1, 1, 5, 3));
    EXPECT_EQ(expected.devicePixelRatio(), 2);
    EXPECT_EQ(expected.size(), QSize(10, 6));
    // The logical target (1, 1) is device pixel (2, 2), and the region of 5 by 3 covers 10 by 6
    // device pixels.
    EXPECT_EQ(device.copy(2, 2, 10, 6), expected);

    // On a device of scale 1 a pixel's block becomes one pixel again.
    QImage plain(6, 4, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        source.PaintTo(p, QPoint(0, 0), QRect(0, 0, 6, 4));
    }
    EXPECT_EQ(plain.pixel(5, 3) & 0xFFFFFFu, kRed);
}

TEST(CanvasScale, ScaleOfAScreenAndItsLimits)
{
    // Fractions go up to the next whole scale, so 1.25 gives 2, but a hair above a whole number,
    // as in 2.0000001, does not count. Results stay between 1 and 4: 0.5, negative ratios and NaN
    // all give 1, and 10 gives 4.
    const std::pair<double, int> ratios[] = {{1.0, 1},  {0.5, 1},       {1.25, 2},        {1.5, 2},
                                             {2.0, 2},  {2.0000001, 2}, {2.75, 3},        {3.0, 3},
                                             {10.0, 4}, {-2.0, 1},      {std::nan(""), 1}};
    for (const auto& [ratio, scale] : ratios)
        EXPECT_EQ(platform::CanvasScaleFor(ratio), scale) << ratio;

    // The calls below change the default scale directly, so the guard is held until the test ends.
    const ScopedCanvasScale keep(1);
    // Values out of range are moved to the nearest limit: 0 becomes 1 and 9 becomes kMaxScale.
    Canvas::SetDefaultScale(0);
    EXPECT_EQ(Canvas::DefaultScale(), 1);
    Canvas::SetDefaultScale(9);
    EXPECT_EQ(Canvas::DefaultScale(), Canvas::kMaxScale);

    // A surface too large for the scale is made at a lower one, never at none.
    Canvas::SetDefaultScale(2);
    // At scale 2 this would need 8400 by 8400, or 70,560,000 device pixels, and it falls back to
    // 1. The 2000 by 2000 canvas further down needs 16,000,000 and keeps its scale.
    const Canvas large(4200, 4200, kGrey);
    EXPECT_EQ(large.Scale(), 1);
    EXPECT_EQ(large.Width(), 4200);
    // The last pixel answers, so the lower scale has not cost any of the logical size.
    EXPECT_EQ(large.GetPixel(4199, 4199), kGrey);
    EXPECT_EQ(Canvas(2000, 2000).Scale(), 2);
}

// Text cut by the surface's edges keeps exactly the pixels of the same text
// drawn whole, short texts (the grids' digits and labels) as long ones, at
// scale 1 and 2, in any colour.
TEST(CanvasText, TextCutByAnEdgeIsThePartOfTheWholeText)
{
    const platform::Font fonts[] = {
        platform::Font(platform::FontRequest{QStringLiteral("Arial Cyr"), 12, platform::kWeightNormal}),
        platform::Font(platform::FontRequest{QStringLiteral("Arial Cyr"), 12, platform::kWeightBold}),
        platform::Font(platform::FontRequest{QStringLiteral("Times New Roman Cyr"), 17, platform::kWeightNormal}),
    };
    const QString texts[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12:34"),
                             QStringLiteral("Яблоко и груша")};
    // Starting points near the left, right and lower edges of the 20 by 16 surface and beyond two
    // of its upper corners.
    const QPoint places[] = {{-3, 2}, {14, 3}, {2, 9}, {-2, -6}, {17, -4}};
    for (const int scale : {1, 2}) {
        const ScopedCanvasScale at(scale);
        for (const platform::Font& font : fonts)
            for (const QString& text : texts)
                for (const Color colour : {kRed, kBlack})
                    for (const QPoint& place : places) {
                        SCOPED_TRACE(text.toStdString() + " at " + std::to_string(place.x()) + "," +
                                     std::to_string(place.y()) + " scale " + std::to_string(scale));
                        Canvas cut(20, 16, kWhite);
                        // Large enough to take each text with a margin: moved by 30 and 20, even
                        // the outermost starts, -3 across and -6 down, become 27 and 14.
                        Canvas whole(140, 60, kWhite);
                        for (Canvas* c : {&cut, &whole}) {
                            c->SelectFont(font);
                            c->SetTextColor(colour);
                            c->SetBkColor(kGrey);
                        }
                        cut.TextOut(place.x(), place.y(), text);
                        whole.TextOut(place.x() + 30, place.y() + 20, text);
                        // The window at (30, 20) undoes the shift, so both pictures show the same
                        // part of the text.
                        EXPECT_EQ(cut.Picture(QRect(0, 0, 20, 16)), whole.Picture(QRect(30, 20, 20, 16)));
                    }
    }
}

// A surface stays without pixels through fills over all of it and fills in
// its own colour, and is then, and after anything else, the surface whose
// pixels were there from the start, pixel for pixel, at scale 1 and 2.
TEST(CanvasMemory, PixelsOnlyWhenDrawnAndThenAsAnyOther)
{
    struct Step {
        const char* name;
        std::function<void(Canvas&)> draw;
        // Whether the step leaves more than one colour on a white canvas, so that the pixels have
        // to be stored.
        bool makesPixels;
    };
    const Step steps[] = {
        {"whole fill", [](Canvas& c) { c.FillRect(-5, -5, 100, 100, kGrey); }, false},
        {"bordered rectangle in its colour",
         [](Canvas& c) {
             c.SelectBrush(Brush::Solid(kGrey));
             c.SelectPen(Pen{kGrey, 2});
             // Border and inside are both grey and together cover the 40 by 30 surface exactly, so
             // the result is again a single colour.
             c.Rectangle(0, 0, 40, 30);
         },
         false},
        {"partial fill", [](Canvas& c) { c.FillRect(3, 4, 9, 12, kRed); }, true},
        {"text", [](Canvas& c) { c.TextOut(5, 6, QStringLiteral("10")); }, true},
        {"line",
         [](Canvas& c) {
             c.MoveTo(0, 29);
             c.LineTo(39, 2);
         },
         true},
        {"pixel", [](Canvas& c) { c.SetPixel(7, 7, kBlue); }, true},
        {"copy into it",
         [](Canvas& c) {
             Canvas other(10, 10, kGreen);
             c.Copy(30, 20, 10, 10, other, 0, 0);
         },
         true},
    };
    for (const int scale : {1, 2}) {
        const ScopedCanvasScale at(scale);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + " at scale " + std::to_string(scale));
            Canvas eager(40, 30, kWhite);
            eager.Image();  // asks for the pixels: they are held from here on
            Canvas deferred(40, 30, kWhite);
            EXPECT_EQ(deferred.HeldBytes(), 0);
            // Holding no bytes is not the same as being null: the canvas has a size and a colour
            // and can be drawn on.
            EXPECT_FALSE(deferred.IsNull());
            for (Canvas* c : {&eager, &deferred})
                step.draw(*c);
            // Asked before anything is read back, so the answer reflects the drawing step alone.
            EXPECT_EQ(deferred.HeldBytes() > 0, step.makesPixels);
            EXPECT_EQ(deferred.GetPixel(39, 29), eager.GetPixel(39, 29));
            // What is copied out of it, and its whole picture.
            Canvas fromEager(40, 30, kBlack);
            // Black, unlike the white the compared canvases start with, so the copied block stands
            // out and a copy that did nothing would not pass for an equal one of the wrong area.
            Canvas fromDeferred(40, 30, kBlack);
            fromEager.Copy(2, 3, 30, 20, eager, 0, 0);
            fromDeferred.Copy(2, 3, 30, 20, deferred, 0, 0);
            EXPECT_EQ(fromDeferred.Picture(QRect(0, 0, 40, 30)), fromEager.Picture(QRect(0, 0, 40, 30)));
            EXPECT_EQ(deferred.Picture(QRect(0, 0, 40, 30)), eager.Picture(QRect(0, 0, 40, 30)));
            EXPECT_EQ(deferred.Scale(), eager.Scale());
        }
    }
}

namespace {

// The device pixels a canvas paints onto a device of its scale: the part
// given, one region 1:1 and one stretched.
QImage Painted(const Canvas& c)
{
    const int s = c.Scale();
    QImage device(30 * s, 20 * s, QImage::Format_RGB32);
    device.setDevicePixelRatio(s);
    device.fill(Qt::white);
    QPainter p(&device);
    // The region starts at (-4, -2), so the canvas's own corner lands at (6, 5) on the device, and
    // the part before it must stay unpainted.
    c.PaintTo(p, QPoint(2, 3), QRect(-4, -2, 12, 9));  // partly off the surface
    // Three by four pixels become 12 by 16, each one a square of four logical pixels a side.
    c.PaintTo(p, QRect(16, 1, 12, 16), QRect(0, 0, 3, 4));
    return device;
}

}  // namespace

TEST(CanvasMemory, OneColourHoldsNoPixelsAndLooksTheSame)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const ScopedCanvasScale at(scale);
        Canvas idle(10, 8, kGrey);
        Canvas held(10, 8, kGrey);
        held.Image();  // asks for the pixels: now they are held
        EXPECT_EQ(idle.HeldBytes(), 0);
        // Four bytes for each device pixel: 320 at scale 1 and 1280 at scale 2.
        EXPECT_EQ(held.HeldBytes(), 10 * 8 * 4 * scale * scale);
        EXPECT_EQ(idle.GetPixel(9, 7), kGrey);
        EXPECT_EQ(Painted(idle), Painted(held));
        EXPECT_EQ(idle.Picture(QRect(1, 1, 4, 4)), held.Picture(QRect(1, 1, 4, 4)));

        // Copies from it are its colour; drawing its own colour changes nothing.
        Canvas target(10, 8, kRed);
        // An odd pixel makes the target store its picture, so the copy below goes into real pixels
        // and must leave this one alone.
        target.SetPixel(0, 0, kBlue);
        target.Copy(2, 2, 5, 5, idle, 0, 0);
        EXPECT_EQ(target.GetPixel(4, 4), kGrey);
        EXPECT_EQ(target.GetPixel(0, 0), kBlue);
        idle.SetPixel(3, 3, kGrey);
        idle.FillRect(1, 1, 5, 5, kGrey);
        // Still nothing after being painted, pictured, copied from and drawn on in its own colour:
        // none of these needs stored pixels.
        EXPECT_EQ(idle.HeldBytes(), 0);

        // The first other pixel holds them; a fill of the whole lets them go.
        idle.SetPixel(3, 3, kRed);
        EXPECT_GT(idle.HeldBytes(), 0);
        EXPECT_EQ(idle.GetPixel(3, 3), kRed);
        EXPECT_EQ(idle.GetPixel(4, 3), kGrey);
        idle.SelectPen(Pen{kBlue, 2});
        idle.SelectBrush(Brush::Solid(kBlue));
        // Reaches past the edges and has one colour for border and inside, so it replaces
        // everything on the surface and the pixels can be dropped.
        idle.Rectangle(-1, 0, 12, 8);
        EXPECT_EQ(idle.HeldBytes(), 0);
        EXPECT_EQ(PixelsNot(idle, kBlue), Points{});
    }
}

// The text's background covers the whole surface here and looks like a fill that leaves one
// colour. The glyph's own pixels still have to be drawn and kept after it.
TEST(CanvasMemory, TextWhoseCellCoversTheSurfaceKeepsItsInk)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const ScopedCanvasScale at(scale);
        Canvas small(4, 6, kGrey);
        small.SelectFont(platform::Font(platform::FontRequest{QStringLiteral("Arial Cyr"), 12, platform::kWeightBold}));
        small.SetTextColor(kRed);
        small.SetBkColor(kWhite);
        // Starting left of and above the 4 by 6 surface, so that no edge of the cell is visible.
        small.TextOut(-1, -2, QStringLiteral("1"));
        EXPECT_FALSE(PixelsNot(small, kWhite).empty());
        // The surface has 24 pixels; fewer than 24 that are not red means at least one of them is
        // red ink.
        EXPECT_TRUE(PixelsNot(small, kRed).size() < 24u);
    }
}

namespace {

// A picture with every kind of drawing (fills, outlines, wide and thin lines
// reaching in from outside, stamped and face-drawn text, pixels, a copy) and
// the drawing state it leaves behind.
void Scene(Canvas& c)
{
    c.SelectBrush(Brush::Solid(kGreen));
    c.SelectPen(Pen{kBlue, 3});
    c.Rectangle(5, 4, 47, 33);
    c.SelectPen(Pen{kRed, 1});
    c.MoveTo(-20, 70);
    // Both ends are off the 80 by 60 surface, so a canvas holding a part has to cut the line
    // without moving its steps.
    c.LineTo(90, -5);
    c.Polyline({{60, 10}, {75, 10}, {75, 50}, {60, 10}});
    c.SelectFont(platform::Font(platform::FontRequest{QStringLiteral("Arial Cyr"), 12, platform::kWeightBold}));
    c.SetTextColor(kRed);
    c.SetBkColor(kGrey);
    c.TextOut(30, 40, QStringLiteral("101"));
    c.TextOut(-4, 50, QStringLiteral("Матрица элементов"));
    c.SetPixel(79, 59, kBlack);
    // Lives only while Scene runs, so a picture drawn again later cannot count on this canvas
    // still being there.
    const Canvas patch(6, 5, kBlue);
    c.Copy(70, 2, 6, 5, patch, 0, 0);
    // Nothing is drawn after this. The pen and the position are the final state the recording
    // tests ask for.
    c.SelectPen(Pen{kGreen, 2});
    c.MoveTo(12, 13);
}

}  // namespace

TEST(CanvasRecording, AHeldPartIsThePictureAndTheRestIsDrawnAgain)
{
    const QRect whole(0, 0, 80, 60);
    // The whole, an inner part, one over the lower right corner, a single pixel and one over the
    // left edge. Cut to the surface, the third is (60, 45) with 20 by 15 pixels and the last (0,
    // 30) with 15 by 9.
    const QRect parts[] = {{0, 0, 80, 60}, {10, 8, 30, 20}, {60, 45, 40, 40}, {0, 0, 1, 1}, {-10, 30, 25, 9}};
    for (const int scale : {1, 2}) {
        const ScopedCanvasScale at(scale);
        Canvas drawn(80, 60, kWhite);
        Scene(drawn);
        for (const QRect& part : parts) {
            // Moves on to another part, then stays on the same one. From (10, 8, 30, 20) to (35,
            // 20, 30, 25) only 5 by 8 pixels are shared, so nearly all of the new part has to be
            // drawn again.
            for (const QRect& next : {QRect(35, 20, 30, 25), part}) {
                SCOPED_TRACE(std::to_string(scale) + ": held " + std::to_string(part.x()) + "," +
                             std::to_string(part.y()) + " then " + std::to_string(next.x()) + "," +
                             std::to_string(next.y()));
                Canvas windowed(80, 60, kWhite);
                // Set while the canvas is still blank, before the recording, so only this part
                // needs storing from the start.
                windowed.HoldOnly(part);
                EXPECT_EQ(windowed.HeldArea(), part.intersected(whole));
                windowed.Record(Scene);
                windowed.HoldOnly(next);  // scrolled
                const QRect held = next.intersected(whole);
                ASSERT_EQ(windowed.HeldArea(), held);
                // The limit is the held part alone: 30 by 25 pixels at scale 2 allow 12,000 bytes,
                // where the whole picture would take 76,800.
                EXPECT_LE(windowed.HeldBytes(), qsizetype{held.width()} * held.height() * scale * scale * 4);
                // Every way of looking at it answers as the whole picture does.
                EXPECT_EQ(windowed.Picture(held), drawn.Picture(held));
                // Asks for more than is held; what lies outside the part must come from the
                // recorded drawing.
                EXPECT_EQ(windowed.Picture(whole), drawn.Picture(whole));
                // The bottom right pixel, which is outside the held part when that is (35, 20, 30,
                // 25).
                EXPECT_EQ(windowed.GetPixel(79, 59), kBlack);
                EXPECT_EQ(windowed.GetPixel(72, 4), drawn.GetPixel(72, 4));
                EXPECT_EQ(Painted(windowed), Painted(drawn));
                Canvas copy(80, 60, kBlack);
                copy.Copy(0, 0, 80, 60, windowed, 0, 0);
                EXPECT_EQ(copy.Picture(whole), drawn.Picture(whole));
                // The drawing state is the one the picture left.
                EXPECT_EQ(windowed.CurrentPen().color, kGreen);
                EXPECT_EQ(windowed.CurrentPen().width, 2);
                EXPECT_EQ(windowed.TextColor(), kRed);
                EXPECT_EQ(windowed.BkColor(), kGrey);
                EXPECT_EQ(windowed.CurrentFont().Id(), drawn.CurrentFont().Id());
                EXPECT_EQ(windowed.CurrentPosition(), QPoint(12, 13));
            }
        }
    }
}

TEST(CanvasRecording, DrawingOutsideARecordKeepsTheWholePicture)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const ScopedCanvasScale at(scale);
        const QRect whole(0, 0, 80, 60);
        Canvas drawn(80, 60, kWhite);
        Scene(drawn);
        drawn.SetPixel(3, 3, kRed);
        Canvas windowed(80, 60, kWhite);
        windowed.HoldOnly(QRect(40, 30, 20, 20));
        windowed.Record(Scene);
        windowed.SetTextColor(kBlue);  // state alone draws nothing
        // This pixel is outside both the held part and the record. Drawing the record again could
        // not bring it back, so from here the canvas has to keep everything.
        windowed.SetPixel(3, 3, kRed);
        EXPECT_EQ(windowed.HeldArea(), whole);
        EXPECT_EQ(windowed.Picture(whole), drawn.Picture(whole));
        // Not redrawable any more: it stays whole until it is one colour again.
        windowed.HoldOnly(QRect(40, 30, 20, 20));
        // The request for a part is not obeyed now, since dropping the rest would lose the red
        // pixel.
        EXPECT_EQ(windowed.HeldArea(), whole);
        EXPECT_EQ(windowed.GetPixel(3, 3), kRed);
        windowed.FillRect(0, 0, 80, 60, kGrey);
        EXPECT_EQ(windowed.HeldBytes(), 0);
        windowed.HoldOnly(QRect(40, 30, 20, 20));
        // One colour over the whole surface can be restored without any record, so holding a part
        // is possible again.
        EXPECT_EQ(windowed.HeldArea(), QRect(40, 30, 20, 20));
        // A fill of the whole forgets the records: nothing comes back on scrolling.
        windowed.Record(Scene);
        windowed.FillRect(-1, -1, 81, 61, kWhite);
        // Stands for scrolling after the fill. If the old record were still there, Scene would
        // reappear in the newly held part.
        windowed.HoldOnly(QRect(0, 0, 50, 50));
        EXPECT_EQ(windowed.HeldBytes(), 0);
        EXPECT_EQ(PixelsNot(windowed, kWhite), Points{});
        // Red comes from the second run of Scene, which replaced the blue set earlier; the fill
        // has cleared the picture but not the state.
        EXPECT_EQ(windowed.TextColor(), kRed);  // the drawing state stays as drawing left it
    }
}
