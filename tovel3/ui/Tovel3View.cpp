#include "Tovel3View.h"
#include <QPalette>

CTovel3View::CTovel3View(QWidget* parent) : platform::View(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
}
