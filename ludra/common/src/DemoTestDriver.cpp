#include "ludra/DemoTestDriver.h"
#include <QApplication>
#include <QKeyEvent>

namespace ludra {

void DemoTestDriver::Press(Qt::Key key, QWidget* target)
{
    QWidget* receiver = target != nullptr ? target : &m_window;
    // Through notify(), as a real key press reaches the widget: the window's
    // application-wide filter sees it first.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(receiver, &release);
}

}  // namespace ludra
