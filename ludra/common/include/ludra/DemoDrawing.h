#pragma once
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace ludra {

// One look for the demonstrations' drawings on a projector: signal values in
// colour, the element that fired in yellow, large sans-serif text.
namespace palette {
inline const QColor kSignalOne(215, 0, 0);
inline const QColor kSignalZero(0, 80, 210);
inline const QColor kNotReached(200, 200, 200);
inline const QColor kFired(255, 222, 100);
inline const QColor kFiredBorder(235, 130, 0);
inline const QColor kText(30, 30, 30);
inline const QColor kDim(150, 150, 150);
}  // namespace palette

// Liberation Sans (Arial's metric twin, with Cyrillic) at a pixel size.
QFont DemoFont(int pixels, bool bold = false);
// The colour of a signal value: 1, 0, or -1 while the signal has not arrived.
QColor SignalColour(int value);
// A signal line from a to b carrying value; thin and dashed while it has not arrived.
void SignalLine(QPainter& painter, QPoint a, QPoint b, int value);
// Text in a rectangle, in one colour and font.
void DemoText(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, const QFont& font,
              int flags = Qt::AlignCenter);
// The demonstration's two heading lines: what the step belongs to and what it did.
void DemoHeading(QPainter& painter, int width, const QString& caption, const QString& summary);

}  // namespace ludra
