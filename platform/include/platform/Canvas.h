#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

#include "platform/Fonts.h"
#include "platform/PixelView.h"

class QPainter;

namespace platform {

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
class Canvas {
public:
    Canvas() = default;  // 0 x 0 until Create
    Canvas(int width, int height, Color fill = Rgb(255, 255, 255));

    // A new surface of the given size filled with one colour; the drawing state
    // goes back to that of a fresh surface (black 1-pixel pen, white brush,
    // default font, black text on white, position (0, 0)).
    void Create(int width, int height, Color fill = Rgb(255, 255, 255));

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool IsNull() const { return m_image.isNull(); }
    const QImage& Image() const { return m_image; }

    // Drawing state. Each Select returns what was selected before.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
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
    // target rectangle (stretched, nearest pixel, when the sizes differ).
    void PaintTo(QPainter& painter, const QRect& target, const QRect& source) const;
    void PaintTo(QPainter& painter, const QPoint& at, const QRect& source) const;

private:
    void Plot(int x, int y, Color color);
    void Stamp(int x, int y);  // one step of a line with the current pen
    template <typename Fetch>
    void StretchFrom(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, Fetch fetch);

    QImage m_image;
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

}  // namespace platform
