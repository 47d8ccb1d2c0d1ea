#pragma once
#include "ludra/DemoWindow.h"
#include <QImage>
#include <QString>
#include <Qt>

class QWidget;

namespace ludra::test {

// Drives a demonstration window in a test, offscreen: keys as a student presses them
// on whatever widget has the focus (through the window's shortcuts, as a real key
// press goes), and the steps as they are shown. Test support only.
class DemoTestDriver {
public:
    // Shows and activates the window, so that its keys reach it.
    explicit DemoTestDriver(DemoWindow& window);

    // Sends a key press to `target` (the window itself when null).
    void Press(Qt::Key key, QWidget* target = nullptr, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) { Press(key, nullptr, modifiers); }
    int Step() const { return m_window.Step(); }
    int Count() const { return m_window.StepCount(); }
    void GoTo(int step) { m_window.GoToStep(step); }
    QString Explanation() const { return m_window.ExplanationShown(); }
    QImage Render(int step) const { return m_window.RenderStep(step); }

private:
    DemoWindow& m_window;
};

}  // namespace ludra::test
