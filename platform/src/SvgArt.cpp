#include "platform/SvgArt.h"
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Qt's SVG renderer always antialiases. Crisp edges come from drawing eight times
// larger and giving each pixel the colour most of the samples around its middle have:
// an edge's blended band is one sample wide, so it never wins, and the pixel gets
// the colour of the shape covering its middle, as an aliased drawing would.
constexpr int kCrispFactor = 8;
constexpr int kCrispReach = 2;  // the samples looked at: 5 x 5 around the middle

QRgb CrispPixel(const QImage& drawn, int x, int y)
{
    const int cx = x * kCrispFactor + kCrispFactor / 2;
    const int cy = y * kCrispFactor + kCrispFactor / 2;
    QRgb best = drawn.pixel(cx, cy);
    int bestCount = 0;
    // Nearest samples first, so that a tie goes to the one nearest the middle.
    for (int ring = 0; ring <= kCrispReach; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                const QRgb candidate = drawn.pixel(cx + dx, cy + dy);
                int count = 0;
                for (int ey = -kCrispReach; ey <= kCrispReach; ++ey)
                    for (int ex = -kCrispReach; ex <= kCrispReach; ++ex)
                        count += drawn.pixel(cx + ex, cy + ey) == candidate ? 1 : 0;
                if (count > bestCount) {
                    best = candidate;
                    bestCount = count;
                }
            }
    return qAlpha(best) < 128 ? qRgba(0, 0, 0, 0) : (best | 0xff000000u);
}

}  // namespace

QImage RenderSvg(const QString& path, QSize size, SvgEdges edges)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    const int factor = edges == SvgEdges::Crisp ? kCrispFactor : 1;
    QImage drawn(size * factor, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    if (factor == 1)
        return drawn;
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, CrispPixel(drawn, x, y));
    return image;
}

}  // namespace platform
