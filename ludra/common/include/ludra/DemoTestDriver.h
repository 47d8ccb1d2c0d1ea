#pragma once
#include "ludra/DemoWindow.h"
#include <QString>
#include <Qt>

class QWidget;

namespace ludra {

// Drives a demonstration window in a test, offscreen: keys as a student presses them
// on whatever widget has the focus, and the steps as they are shown.
class DemoTestDriver {
public:
    explicit DemoTestDriver(DemoWindow& window) : m_window(window) {}

    // Sends a key press to `target` (the window itself when null).
    void Press(Qt::Key key, QWidget* target = nullptr);
    int Step() const { return m_window.Step(); }
    int Count() const { return m_window.StepCount(); }
    void GoTo(int step) { m_window.GoToStep(step); }
    QString Explanation() const { return m_window.ExplanationShown(); }
    QImage Render(int step) const { return m_window.RenderStep(step); }

private:
    DemoWindow& m_window;
};

}  // namespace ludra
