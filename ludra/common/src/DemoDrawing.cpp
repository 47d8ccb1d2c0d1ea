/*
 * Holds the drawing helpers the demonstrations share. Each sets the pen or font it needs on the
 * painter and leaves it set, so callers must not count on their earlier pen.
 */
#include "ludra/DemoDrawing.h"

#include <QPainter>
#include <QPen>

namespace ludra {

QFont DemoFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Pixels, not points, keep the text in proportion to rectangles laid out in pixels.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QColor SignalColour(int value)
{
    // Negative means not arrived; whatever is neither negative nor 1 takes the zero colour.
    return value < 0 ? palette::kNotReached : value == 1 ? palette::kSignalOne : palette::kSignalZero;
}

void SignalLine(QPainter& painter, QPoint a, QPoint b, int value)
{
    QPen pen(SignalColour(value), value < 0 ? 2 : 4);
    if (value < 0)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(a, b);
}

void DemoText(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, const QFont& font,
              int flags)
{
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(rect, flags, text);
}

void DemoHeading(QPainter& painter, int width, const QString& caption, const QString& summary)
{
    // The two lines fill y from 8 to 68, with 16 pixels free at each side.
    DemoText(painter, QRect(16, 8, width - 32, 34), caption, palette::kText, DemoFont(22, true),
             Qt::AlignLeft | Qt::AlignVCenter);
    DemoText(painter, QRect(16, 42, width - 32, 26), summary, palette::kFiredBorder.darker(130), DemoFont(18, true),
             Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace ludra
