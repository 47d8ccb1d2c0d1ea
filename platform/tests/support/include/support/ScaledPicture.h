#pragma once
// Test support for canvases at a scale above 1: the default scale for the life of an
// object, and checks that a picture is its scale-1 picture enlarged, apart from the
// glyphs, which the face draws at the larger size.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"

namespace platform::test {

class ScopedCanvasScale {
public:
    explicit ScopedCanvasScale(int scale) : m_previous(platform::Canvas::DefaultScale())
    {
        platform::Canvas::SetDefaultScale(scale);
    }
    ~ScopedCanvasScale() { platform::Canvas::SetDefaultScale(m_previous); }
    ScopedCanvasScale(const ScopedCanvasScale&) = delete;
    ScopedCanvasScale& operator=(const ScopedCanvasScale&) = delete;

private:
    int m_previous;
};

// Where text stands (logical pixels) and its two colours.
struct TextArea {
    QRect area;
    platform::Color ink;
    platform::Color paper;
};

// The logical pixels of `scaled` whose device pixels are not the pixel of `one`
// enlarged. Inside a text area a pixel of ink and paper only, at both scales, is
// glyph and may differ; any other colour there (a mark drawn over the text) must not.
std::vector<QPoint> EnlargementFaults(const platform::Canvas& one, const platform::Canvas& scaled,
                                      std::span<const TextArea> text = {});

// One glyph as the face draws it at `scale` times the font's pixel size, its cell's
// top-left at (0, 0): advance x cell height, both times the scale, in device pixels.
QImage FaceGlyph(const platform::Font& font, const QString& glyph, int scale, platform::Color ink,
                 platform::Color paper);

// Device pixels of `scaled` from (x, y) (logical) over the glyph's picture that are ink
// or paper and differ from it; pixels of other colours (marks drawn over) are left out.
int GlyphMismatch(const platform::Canvas& scaled, int x, int y, const QImage& glyph, platform::Color ink,
                  platform::Color paper);

// The device pixels of a logical area are not the scale-1 ones enlarged.
bool DiffersFromEnlarged(const platform::Canvas& one, const platform::Canvas& scaled, const QRect& area);

// A glyph the view drew: its cell's top-left (logical) and the text of it.
struct GlyphAt {
    QPoint at;
    QString glyph;
};

// The glyphs of `scaled` that are not the face's at its scale (GlyphMismatch) or are
// the scale-1 glyph enlarged, as "x,y" texts for the failure message.
std::vector<std::string> BlurredGlyphs(const platform::Canvas& one, const platform::Canvas& scaled,
                                       const platform::Font& font, platform::Color ink, platform::Color paper,
                                       std::span<const GlyphAt> glyphs);

}  // namespace platform::test
