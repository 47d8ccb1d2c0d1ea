#include "StaticText.h"
#include <QFontMetrics>
#include <QPainter>

namespace platform {

StaticText::StaticText(const QString& text, Qt::Alignment alignment, QWidget* parent) : QLabel(text, parent)
{
    setAlignment(alignment | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void StaticText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs;
    // Our stand-in faces are wider than the ones the layouts were made for: a text that
    // would wrap out of its box is drawn a pixel or two smaller rather than cut off.
    QFont f = font();
    for (int px = f.pixelSize(); px > kSmallestPixels; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).boundingRect(rect(), flags, text()).height() <= height())
            break;
    }
    painter.setFont(f);
    painter.drawText(rect(), flags, text());
}

}  // namespace platform
