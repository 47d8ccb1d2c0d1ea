#pragma once
#include "labshell/LabProgram.h"
#include "platform/FrameWindow.h"

namespace labshell {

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
    // Restored: 800 x 700 for the whole window, at (0, 0) when coming back from maximised.
    void FitFixedPlacement(bool home);

    const LabProgram& m_program;
};

}  // namespace labshell
