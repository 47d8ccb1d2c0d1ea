#pragma once
#include "labshell/LabProgram.h"
#include "platform/FrameWindow.h"

#include <QRect>
#include <QSize>

namespace labshell {

// Where the fixed window goes on a screen with the given work area: 800 x 700 at the
// origin wherever that size fits; otherwise as much of it as fits, at the area's
// corner (the view then scrolls).
QRect FixedPlacement(QSize fixed, const QRect& available);

// The main frame of a laboratory program: menu, one dockable toolbar, no status bar.
class CMainFrame : public platform::FrameWindow {
    Q_OBJECT
public:
    static constexpr int kFixedWidth = 800;
    static constexpr int kFixedHeight = 700;

    explicit CMainFrame(const LabProgram& program);

    // Builds menu, toolbar and accelerators; false when the toolbar cannot be made.
    bool Create();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Restored: the fixed placement for the whole window, at its corner when coming back
    // from maximised.
    void FitFixedPlacement(bool home);

    const LabProgram& m_program;
    QRect m_placement{0, 0, kFixedWidth, kFixedHeight};
};

}  // namespace labshell
