#include "TovelView.h"
#include <QPalette>

CTovelView::CTovelView(QWidget* parent) : platform::View(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
}
