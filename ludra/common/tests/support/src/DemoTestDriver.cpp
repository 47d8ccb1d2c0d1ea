/*
 * Shows and activates the window, waits up to two seconds and ignores the outcome, then sends keys
 * to a target or the window itself.
 */
#include "support/DemoTestDriver.h"
#include <QTest>

namespace ludra::test {

DemoTestDriver::DemoTestDriver(DemoWindow& window) : m_window(window)
{
    if (!m_window.isVisible())
        m_window.show();
    m_window.activateWindow();
    (void)QTest::qWaitForWindowActive(&m_window, 2000);
}

void DemoTestDriver::Press(Qt::Key key, QWidget* target, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target != nullptr ? target : &m_window, key, modifiers);
}

}  // namespace ludra::test
