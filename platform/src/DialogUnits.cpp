#include "platform/DialogUnits.h"
#include <QFontMetrics>
#include <cstdint>

namespace platform {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (p < 0) != (c < 0);
    const std::int64_t q = ((p < 0 ? -p : p) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -q : q);
}

QFont DialogFont(const QString& face, int points)
{
    QFont font(face);
    font.setPixelSize(MulDiv(points, 96, 72));
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
{
    // The classic base units: the average width of the alphabet, rounded, and the
    // character height.
    const QFontMetrics fm(font);
    const int alphabet = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (alphabet / 26 + 1) / 2;
    m_baseY = fm.height();
}

QRect DialogUnits::ToPixels(const QRect& du) const
{
    // Position and size convert each on its own, as the dialog manager does.
    return QRect(X(du.x()), Y(du.y()), X(du.width()), Y(du.height()));
}

}  // namespace platform
