/*
 * Checks that a canvas drawn at a device scale is a faithful larger version of the same picture at
 * scale 1. Shapes must be exact enlargements: EnlargementFaults compares each scale-1 pixel with
 * its square block of device pixels and makes an exception only for text areas. Text is judged by
 * BlurredGlyphs, which has FaceGlyph draw each glyph at the larger size and then compares the
 * canvas with that picture and with the plain enlargement. Positions passed in are scale-1 pixels;
 * multiplying by the scale gives device pixels.
 */
#include "support/ScaledPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace platform::test {
namespace {

// Takes device coordinates and drops the alpha byte, so the result compares directly with a Color.
platform::Color DevicePixel(const platform::Canvas& c, int x, int y) { return c.Image().pixel(x, y) & 0xFFFFFFu; }

// One single area must explain both the scale-1 colour and the whole block; a blended shade, or
// ink from another area, fails.
bool InText(std::span<const TextArea> text, QPoint p, platform::Color oneColor,
            const std::vector<platform::Color>& block)
{
    for (const TextArea& t : text) {
        if (!t.area.contains(p))
            continue;
        auto textColour = [&t](platform::Color c) { return c == t.ink || c == t.paper; };
        if (!textColour(oneColor))
            continue;
        bool all = true;
        for (platform::Color c : block)
            all = all && textColour(c);
        if (all)
            return true;
    }
    return false;
}

}  // namespace

std::vector<QPoint> EnlargementFaults(const platform::Canvas& one, const platform::Canvas& scaled,
                                      std::span<const TextArea> text)
{
    std::vector<QPoint> faults;
    const int s = scaled.Scale();
    if (one.Width() != scaled.Width() || one.Height() != scaled.Height() || one.Scale() != 1) {
        // No real pixel has negative coordinates, so this point can only mean that the canvases
        // are not comparable.
        faults.push_back(QPoint(-1, -1));
        return faults;
    }
    std::vector<platform::Color> block(static_cast<std::size_t>(s) * s);
    for (int y = 0; y < one.Height(); ++y)
        for (int x = 0; x < one.Width(); ++x) {
            const platform::Color expected = one.GetPixel(x, y);
            bool same = true;
            for (int i = 0; i < s; ++i)
                for (int j = 0; j < s; ++j) {
                    // At scale 3, pixel (2, 1) covers device columns 6 to 8 and rows 3 to 5.
                    const platform::Color c = DevicePixel(scaled, x * s + j, y * s + i);
                    block[static_cast<std::size_t>(i) * s + j] = c;
                    same = same && c == expected;
                }
            if (!same && !InText(text, QPoint(x, y), expected, block))
                faults.push_back(QPoint(x, y));
        }
    return faults;
}

QImage FaceGlyph(const platform::Font& font, const QString& glyph, int scale, platform::Color ink,
                 platform::Color paper)
{
    // Measured at scale 1, so the image is a whole multiple of the cell: 7 x 13 at scale 3 gives
    // 21 x 39, which BlurredGlyphs divides back.
    const int width = QFontMetrics(font.QtFont()).horizontalAdvance(font.Displayed(glyph));
    QImage image(width * scale, font.CellHeight() * scale, QImage::Format_RGB32);
    image.fill(0xFF000000u | paper);
    QFont large = font.QtFont();
    large.setPixelSize(font.QtFont().pixelSize() * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(large);
    painter.setPen(QColor::fromRgb(0xFF000000u | ink));
    painter.drawText(QPoint(0, font.Ascent() * scale), font.Displayed(glyph));
    // The painter must let go of the image before setPixel changes it below.
    painter.end();
    // The scaled glyph keeps inside the pixels its scale-1 glyph inks.
    const ScopedCanvasScale single(1);
    platform::Canvas one(width, font.CellHeight(), paper);
    one.SelectFont(font);
    one.SetTextColor(ink);
    one.SetBkColor(paper);
    one.TextOut(0, 0, glyph);
    QRect inked;
    for (int y = 0; y < one.Height(); ++y)
        for (int x = 0; x < one.Width(); ++x)
            if (one.GetPixel(x, y) == ink)
                inked |= QRect(x, y, 1, 1);
    // Ink in columns 1 to 5 and rows 2 to 10 at scale 3 keeps the rectangle at (3, 6) sized 15 x
    // 27. Without ink it is empty and the whole image becomes paper.
    const QRect kept(inked.topLeft() * scale, inked.size() * scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!kept.contains(x, y))
                image.setPixel(x, y, 0xFF000000u | paper);
    return image;
}

// Counts wrong pixels. Those beyond the right or bottom edge count, while colours other than ink
// and paper are passed over.
int GlyphMismatch(const platform::Canvas& scaled, int x, int y, const QImage& glyph, platform::Color ink,
                  platform::Color paper)
{
    const int s = scaled.Scale();
    int bad = 0;
    for (int gy = 0; gy < glyph.height(); ++gy)
        for (int gx = 0; gx < glyph.width(); ++gx) {
            const int dx = x * s + gx, dy = y * s + gy;
            if (dx >= scaled.Image().width() || dy >= scaled.Image().height()) {
                ++bad;
                continue;
            }
            const platform::Color c = DevicePixel(scaled, dx, dy);
            if ((c == ink || c == paper) && c != (glyph.pixel(gx, gy) & 0xFFFFFFu))
                ++bad;
        }
    return bad;
}

bool DiffersFromEnlarged(const platform::Canvas& one, const platform::Canvas& scaled, const QRect& area)
{
    const int s = scaled.Scale();
    const QRect inside =
        area.intersected(QRect(0, 0, std::min(one.Width(), scaled.Width()), std::min(one.Height(), scaled.Height())));
    // QRect's bottom and right are inclusive; an empty intersection runs no loop and gives false.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            for (int i = 0; i < s; ++i)
                for (int j = 0; j < s; ++j)
                    if (DevicePixel(scaled, x * s + j, y * s + i) != one.GetPixel(x, y))
                        return true;
    return false;
}

// A glyph passes only if it matches its face and also differs somewhere from the enlarged scale-1
// pixels, so merely magnified text is listed.
std::vector<std::string> BlurredGlyphs(const platform::Canvas& one, const platform::Canvas& scaled,
                                       const platform::Font& font, platform::Color ink, platform::Color paper,
                                       std::span<const GlyphAt> glyphs)
{
    std::vector<std::string> blurred;
    // Each distinct glyph is drawn once; font, scale and colours stay the same throughout the
    // call.
    std::vector<std::pair<QString, QImage>> faces;
    for (const GlyphAt& g : glyphs) {
        auto face = std::find_if(faces.begin(), faces.end(), [&g](const auto& f) { return f.first == g.glyph; });
        if (face == faces.end())
            face = faces.insert(faces.end(), {g.glyph, FaceGlyph(font, g.glyph, scaled.Scale(), ink, paper)});
        const QRect cell(g.at, face->second.size() / scaled.Scale());
        if (GlyphMismatch(scaled, g.at.x(), g.at.y(), face->second, ink, paper) != 0 ||
            !DiffersFromEnlarged(one, scaled, cell))
            blurred.push_back(std::to_string(g.at.x()) + "," + std::to_string(g.at.y()));
    }
    return blurred;
}

}  // namespace platform::test
