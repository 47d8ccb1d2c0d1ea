#pragma once
#include "platform/Commands.h"
#include "platform/Resources.h"
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace platform {

class View;

// The main frame: menu bar, toolbars and accelerators built from tables, every command
// routed through one CommandRouter, states updated when the event loop goes idle.
// It answers the standard bar toggles and exit itself.
class FrameWindow : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget* parent = nullptr);
    ~FrameWindow() override;

    CommandRouter& Commands() { return m_router; }

    // The string table gives each command its status prompt and tooltip. Set it before
    // building menus and toolbars.
    void SetStrings(const StringTable& strings);
    const StringTable& Strings() const { return m_strings; }

    void LoadMenu(const MenuTemplate& menu);
    // Returns nullptr (and builds nothing) when the template is unusable: no buttons, or
    // an image strip too small for them.
    QToolBar* AddToolBar(const ToolbarTemplate& tmpl);
    QToolBar* FindToolBar(int id) const;
    void LoadAccelerators(const AcceleratorTable& table);

    // A status bar that shows command prompts and, between them, the idle message.
    void CreateStatusBar(const QString& idleMessage);
    // Another text between the prompts (a paused run tells where it stands); shown at
    // once unless a prompt is on.
    void SetIdleMessage(const QString& text);
    QString IdleMessage() const { return m_idleMessage; }
    // A pane right of the message pane, in call order, found by its id.
    QLabel* AddStatusPane(int id, const QString& text);
    void SetPaneText(int id, const QString& text);
    QString PaneText(int id) const;

    // The view becomes the central widget and the first command target; it fills
    // the frame. A view that scrolls is a ScrollView and brings its own bars.
    void SetView(View* view);
    View* GetView() const { return m_view; }

private:
    void ApplyStrings(int id);
    QAction* MenuBarCommand(const QString& text, int id);

    CommandRouter m_router;
    StringTable m_strings;
    View* m_view = nullptr;
    QString m_idleMessage;
};

}  // namespace platform
