#pragma once
// Drawing in logical pixels at the screen's scale (the map, ARCHITECTURE.md, points here).
//
// `platform::Canvas` is the surface every lab view and morvek2 draw on; a repaint only copies it. All its coordinates
// are logical pixels with the classic semantics (the tests check them at scale 1). A canvas is made at an integer scale
// s: its `QImage` is s times as wide and tall, with `setDevicePixelRatio(s)`. Lines, fills, rectangles and pens are the
// scale-1 pixels enlarged exactly (a pen of width w is s x w device pixels); text is drawn glyph by glyph from the face
// at s times its pixel size, hinted as at scale 1, at the places scale 1 gives it, in the scale-1 cell, its ink kept
// inside the box the scale-1 glyph inks (so the two spaces that blank a grid digit blank it at every scale). `GetPixel`
// answers for the top-left device pixel of a logical one; `Copy` and `StretchCopy` work in logical pixels (a plain copy
// between canvases of one scale keeps every device pixel; decoded bitmaps are 1x data and are enlarged without
// smoothing); `PaintTo` takes logical rectangles and on a device of the canvas's scale copies 1:1; `Image()` and
// `Picture(rect)` give the device pixels, which is what "Сохранить изображение..." saves.
//
// The scale comes from one place: `Canvas::DefaultScale()`, 1 until a program's start-up
// (`labshell::PrepareApplication`, `PrepareMorvekApplication`) calls `UsePrimaryScreenScale()`, which takes the primary
// screen's device pixel ratio rounded up (at most 4). A canvas keeps the scale it was made at; a canvas that would pass
// 64 M device pixels is made at a lower scale (morvek2's large frame views). Moving a window to a screen of another
// ratio keeps the canvases as they are and Qt scales them. Tests set the scale with `platform::test::ScopedCanvasScale`
// (`platform_test_support`) and compare a scale-2 picture with the scale-1 one enlarged (`EnlargementFaults`), text
// areas apart, and glyphs with the face at double size (`FaceGlyph`). The Ludra demonstrations paint with `QPainter`
// straight onto their widget and are sharp at any scale without a canvas.
//
// The lab grids' bold digits (Liberation Sans Bold at 12 pixels, the 13-pixel cell) are the one exception to "the face
// draws the text": the face's own hints give "0" one-pixel sides beside a two-pixel "1", so at scale 1 text made only
// of "0" and "1" in that font comes from two bitmaps of ours (`platform/src/GridDigits.cpp`: the face's "1", a "0" with
// two-pixel sides, inside the box two spaces blank). At scales 2 and 3 the face draws them, autohinted by a fontconfig
// rule that the platform loads at start-up for just those sizes (`GridDigitHinting.cpp`); at 4 the face's hints are
// even. `Fonts.BoldGridZeroHasTheStemWidthOfTheOne` measures both at every scale.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "platform/Fonts.h"
#include "platform/PixelView.h"

class QPainter;

namespace platform {

// A text's ink at one scale, as runs of device pixels from its cell's
// top-left device pixel, and its advance in logical pixels.
struct InkRun {
    int dy;
    int dx;
    int length;
};
struct TextStamp {
    int advance = 0;
    std::vector<InkRun> runs;
};

struct Pen {
    Color color = Rgb(0, 0, 0);
    int width = 1;
};

struct Brush {
    Color color = Rgb(255, 255, 255);
    bool hollow = false;  // a null brush: shapes are outlined, never filled

    static Brush Solid(Color c) { return Brush{c, false}; }
    static Brush Hollow() { return Brush{Rgb(0, 0, 0), true}; }
};

// An off-screen drawing surface with the classic pixel semantics the programs
// were drawn with, and a drawing state that stays from one call to the next.
// Everything outside the surface is clipped silently.
//
// Coordinates: x to the right, y down, (0, 0) the top-left pixel.
// - Rectangle(x1, y1, x2, y2) covers x1..x2-1, y1..y2-1: the pen draws a frame
//   of its width inside that area, the brush fills what is left.
// - LineTo draws from the current position to (x, y), start pixel included,
//   end pixel left out, always one pixel per step along the longer axis.
// - TextOut puts the top-left of the text's cell at (x, y) and fills the cell
//   (text advance x the font's cell height) with the text background colour.
//
// Scale: every coordinate above is a logical pixel. A surface made at scale s
// holds s x s device pixels per logical pixel: lines, fills and pens are those
// of scale 1 enlarged exactly, while text is drawn by the font engine at s
// times the size, so a dense screen gets sharp glyphs. Surfaces take the
// default scale when they are made; it is 1 until the program sets it.
//
// Memory: a surface holds no pixels while it is one colour (made, or filled
// all over, and not drawn on since); the first drawing that changes a pixel,
// or a request for its pixels, allocates them. An idle or cleared view costs
// nothing, and its picture is the same.
//
// Recorded pictures: a drawing made through Record keeps the routine (with
// what it copied of its data) and the drawing state it started from, until
// the surface is one colour again. While everything on the surface was drawn
// that way, HoldOnly can keep just the part a window shows; the rest is drawn
// again from the records when the part moves, or when pixels outside it are
// asked for, so every answer is that of the whole picture. A drawing that does
// not go through Record first brings the whole surface back and ends that.
//
// Short texts (the grids' digits, row labels) are drawn by the face once per
// font and scale and stamped from then on: the glyphs are unsmoothed, so
// their ink is one set of pixels in any colour at any place.
class Canvas {
public:
    Canvas() = default;  // 0 x 0 until Create
    Canvas(int width, int height, Color fill = Rgb(255, 255, 255));

    // A new surface of the given size filled with one colour, at the default
    // scale (lower when the scaled surface would be too large); the drawing
    // state goes back to that of a fresh surface (black 1-pixel pen, white
    // brush, default font, black text on white, position (0, 0)).
    void Create(int width, int height, Color fill = Rgb(255, 255, 255));

    // The scale surfaces are made at from now on, 1 to kMaxScale.
    static constexpr int kMaxScale = 4;
    static int DefaultScale();
    static void SetDefaultScale(int scale);

    int Width() const { return m_width; }  // logical pixels
    int Height() const { return m_height; }
    int Scale() const { return m_scale; }
    bool IsNull() const { return m_width == 0 || m_height == 0; }
    // The device pixels (Width() x Scale() by Height() x Scale()), with the
    // scale as their device pixel ratio.
    const QImage& Image() const;
    // The bytes of pixels the surface holds now: 0 while it is one colour.
    qsizetype HeldBytes() const { return m_image.sizeInBytes(); }
    // The device pixels of a logical rectangle (clipped to the surface).
    QImage Picture(const QRect& area) const;

    // Draws now and keeps the drawing for the parts HoldOnly leaves out. The
    // routine draws in logical pixels; it may skip what lies outside
    // HeldArea() provided it leaves the drawing state as drawing it all would.
    // It does not read its own surface back (outside the held area that is background).
    void Record(std::function<void(Canvas&)> draw);
    // Holds pixels for the logical area given (clipped to the surface) and
    // redraws it from the records, when every drawing since the surface was
    // last one colour was recorded; otherwise the whole surface stays held.
    void HoldOnly(const QRect& area);
    // The logical part the surface holds pixels for: all of it unless HoldOnly.
    QRect HeldArea() const { return m_held; }

    // Drawing state. Each Select returns what was selected before, except
    // SelectFont: a font is costly to copy, so it is copied only when it
    // differs from the one selected (read CurrentFont first to keep that).
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    void SelectFont(const Font& font);
    Color SetTextColor(Color color);
    Color SetBkColor(Color color);
    const Pen& CurrentPen() const { return m_pen; }
    const Brush& CurrentBrush() const { return m_brush; }
    const Font& CurrentFont() const { return m_font; }
    Color TextColor() const { return m_textColor; }
    Color BkColor() const { return m_bkColor; }
    QPoint CurrentPosition() const { return m_position; }

    // Shapes and lines with the selected pen and brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2, Color color);  // x1..x2-1, y1..y2-1
    QPoint MoveTo(int x, int y);                                 // returns the previous position
    void LineTo(int x, int y);                                   // and moves the position there
    // Lines from point to point; leaves the current position alone. A list that
    // ends where it starts draws a closed outline.
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points);

    // Text in the selected font and text colour, opaque on the text background.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;

    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;  // kInvalidColor outside the surface

    // Block copy: the w x h block at (sx, sy) of the source to (dx, dy).
    void Copy(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy);
    void Copy(int dx, int dy, int w, int h, const PixelView& source, int sx, int sy);
    void Copy(int dx, int dy, const PixelView& source);  // the whole picture
    // Stretched copy: the sw x sh block at (sx, sy) onto dw x dh at (dx, dy),
    // nearest pixel, no smoothing.
    void StretchCopy(int dx, int dy, int dw, int dh, const Canvas& source, int sx, int sy, int sw, int sh);
    void StretchCopy(int dx, int dy, int dw, int dh, const PixelView& source, int sx, int sy, int sw, int sh);

    // Paints the source rectangle of the surface onto a widget's painter at the
    // target rectangle (stretched, nearest pixel, when the sizes differ). Both
    // are logical; on a device of the surface's scale equal sizes copy 1:1.
    void PaintTo(QPainter& painter, const QRect& target, const QRect& source) const;
    void PaintTo(QPainter& painter, const QPoint& at, const QRect& source) const;

private:
    struct DrawingState {
        Pen pen;
        Brush brush;
        Font font;
        Color textColor;
        Color bkColor;
        QPoint position;
    };
    struct Recorded {
        DrawingState before;
        std::function<void(Canvas&)> draw;
    };
    DrawingState State() const;
    void Restore(const DrawingState& state);
    // The records drawn again onto the held area, the drawing state kept.
    void Replay();
    // The surface with just the given logical area held and drawn.
    Canvas Rendered(const QRect& area) const;
    bool Windowed() const { return m_held != QRect(0, 0, m_width, m_height); }
    // The whole surface one colour, with nothing recorded on it.
    bool Blank() const { return m_image.isNull() && m_records.empty(); }
    // Before pixels change outside a recorded drawing.
    void Direct();
    // The pixels allocated in the one colour the surface has; false when
    // they cannot be (the surface is then 0 x 0).
    bool Hold() const;
    void Plot(int x, int y, Color color);  // held-area coordinates
    // Fills device pixels [left, right) x [top, bottom), already clipped.
    void FillDevice(int left, int top, int right, int bottom, Color color);
    void Stamp(int x, int y);  // one step of a line with the current pen, held-area coordinates
    template <typename Fetch>
    void StretchFrom(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, int sourceScale, Fetch fetch);
    void CopySameScale(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy);
    static const TextStamp* StampOf(const Font& font, int scale, const QString& shown);
    void StampInk(const TextStamp& stamp, int x, int y);

    mutable QImage m_image;                // null while the surface is all m_uniform
    Color m_uniform = Rgb(255, 255, 255);  // of the held area while m_image is null
    mutable QRect m_held;                  // logical; m_image's device pixels are its s x s enlargement
    std::vector<Recorded> m_records;
    bool m_replayable = true;  // everything drawn since the surface was one colour is in m_records
    int m_recording = 0;       // inside Record or Replay
    mutable int m_width = 0;
    mutable int m_height = 0;
    mutable int m_scale = 1;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Color m_textColor = Rgb(0, 0, 0);
    Color m_bkColor = Rgb(255, 255, 255);
    QPoint m_position{0, 0};
};

// Paints the source rectangle of a decoded picture onto a painter at the target
// rectangle, stretched without smoothing when the sizes differ.
void PaintPixels(QPainter& painter, const QRect& target, const PixelView& pixels, const QRect& source);

// The canvas scale for a screen: its device pixel ratio rounded up, so that a
// canvas never has fewer pixels than the screen shows.
int CanvasScaleFor(double devicePixelRatio);
// Sets the default canvas scale from the primary screen; called at start-up.
void UsePrimaryScreenScale();

}  // namespace platform
