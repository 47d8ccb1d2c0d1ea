#include "Tovel2View.h"
#include <QPalette>

CTovel2View::CTovel2View(QWidget* parent) : platform::View(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
}
