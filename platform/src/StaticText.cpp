#include "StaticText.h"
#include <QPainter>

namespace platform {

StaticText::StaticText(const QString& text, Qt::Alignment alignment, QWidget* parent)
    : QLabel(text, parent)
{
    setAlignment(alignment | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void StaticText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs;
    painter.drawText(rect(), flags, text());
}

}  // namespace platform
