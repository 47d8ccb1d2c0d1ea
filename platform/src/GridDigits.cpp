#include "GridDigits.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

constexpr int kRows = 9;  // the digits' height, down to the row above the baseline
using Glyph = std::array<std::string_view, kRows>;

// The "0" has two-pixel sides, as wide as the stem of the "1" (the face's own
// "1"), thinning at its shoulders as the face's curves do. Both keep inside the
// six pixels that two spaces blank when the entry steps back over a digit.
constexpr Glyph kZero = {".####.", ".#..#.", "##..##", "##..##", "##..##", "##..##", "##..##", ".#..#.", ".####."};
constexpr Glyph kOne = {"..###.", ".####.", ".#.##.", "...##.", "...##.", "...##.", "...##.", "...##.", ".#####"};

}  // namespace

bool IsGridDigitFont(const QFont& font)
{
    return font.pixelSize() == 12 && font.weight() >= QFont::Bold && !font.italic() &&
           QFontInfo(font).family() == QLatin1String("Liberation Sans");
}

bool DrawGridDigits(QImage& image, QPoint pen, const QString& text, const QFont& font, QRgb color)
{
    // At a higher ratio the face draws both digits with even stems itself.
    if (image.devicePixelRatio() != 1.0 || image.format() != QImage::Format_RGB32 || text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c != u'0' && c != u'1')
            return false;
    const QFontMetrics metrics(font);
    std::int64_t x = pen.x();
    for (const QChar c : text) {
        const Glyph& glyph = c == u'0' ? kZero : kOne;
        for (int r = 0; r < kRows; ++r) {
            const std::int64_t y = std::int64_t{pen.y()} - kRows + r;
            if (y < 0 || y >= image.height())
                continue;
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            for (std::size_t k = 0; k < glyph[r].size(); ++k) {
                const std::int64_t at = x + static_cast<std::int64_t>(k);
                if (glyph[r][k] == '#' && at >= 0 && at < image.width())
                    line[at] = color;
            }
        }
        x += metrics.horizontalAdvance(c);
    }
    return true;
}

}  // namespace platform
