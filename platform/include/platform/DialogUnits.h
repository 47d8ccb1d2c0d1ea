#pragma once
#include <QFont>
#include <QRect>
#include <QSize>

namespace platform {

// Rounded a * b / c, as the classic MulDiv does (halves away from zero).
int MulDiv(int a, int b, int c);

// The dialog font of a template: the face and points, at 96 dots per inch so that a
// dialog has the same pixel size on every screen.
QFont DialogFont(const QString& face, int points);

// Dialog units: x in quarters of the font's average character width,
// y in eighths of its character height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int X(int dux) const { return MulDiv(dux, m_baseX, 4); }
    int Y(int duy) const { return MulDiv(duy, m_baseY, 8); }
    QSize ToPixels(QSize du) const { return {X(du.width()), Y(du.height())}; }
    QRect ToPixels(const QRect& du) const;

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace platform
