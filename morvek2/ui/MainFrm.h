#pragma once
#include <QToolBar>

#include "platform/FrameWindow.h"

namespace morvek2 {

// The main window of morvek2: menu, the main, single-object and multi-object toolbars
// side by side at the top, the view, and a status bar with the frame, object and mask
// panes.
class CMainFrame : public platform::FrameWindow {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Menu, bars, panes, accelerators. False when a bar cannot be made.
    bool Create();

    // What the frame does whenever the event loop goes idle (besides the command
    // states): the three panes take their texts and fit their widths to them, and the
    // message pane tells where a paused stepping run stands.
    void UpdatePanes();

    void OnSingleBar();
    void OnMultiBar();

    int m_bShowSingleBar = 1;
    int m_bShowMultiBar = 1;

    QToolBar* m_wndToolBar = nullptr;
    QToolBar* m_wndSingleBar = nullptr;
    QToolBar* m_wndMultiBar = nullptr;

    // The bars are shown and hidden by the commands alone, which keep their flags.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    // A grayed button still tells what it is for: its tooltip and its prompt. The
    // toolkit passes the pointer over a disabled button to the bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMetaObject::Connection m_idle;
    QAction* m_grayedPrompt = nullptr;  // whose prompt the message pane shows
};

}  // namespace morvek2
