#pragma once
#include <QAction>
#include <QObject>
#include <functional>
#include <map>
#include <vector>

namespace platform {

// The state a command's update handler sets.
class CommandUI {
public:
    explicit CommandUI(int id) : m_id(id) {}
    int Id() const { return m_id; }
    void Enable(bool enabled = true) { m_bEnabled = enabled; }
    void SetCheck(bool checked = true)
    {
        m_bChecked = checked;
        m_bCheckSet = true;
    }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsChecked() const { return m_bChecked; }
    bool CheckSet() const { return m_bCheckSet; }

private:
    int m_id;
    bool m_bEnabled = true;
    bool m_bChecked = false;
    bool m_bCheckSet = false;
};

// Something that answers commands: the view first, then the frame, then the application.
// Handlers are registered in a map; the virtuals may also be overridden.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // True when this target handles the command (it then ran it).
    virtual bool OnCommand(int id);
    // True when this target has a handler for the command.
    virtual bool HasCommand(int id) const;
    // True when this target has an update handler for the command (it then set ui).
    virtual bool OnUpdateCommand(CommandUI& ui);

protected:
    void OnCommandId(int id, std::function<void()> handler);
    void OnUpdateId(int id, std::function<void(CommandUI&)> handler);

private:
    std::map<int, std::function<void()>> m_handlers;
    std::map<int, std::function<void(CommandUI&)>> m_updaters;
};

// One QAction per command id, shared by menus, toolbars and accelerators. A command is
// routed to the first target that handles it. The state of a command comes from the first
// target with an update handler; without one, a command is enabled when some target
// handles it and disabled otherwise.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    explicit CommandRouter(QObject* parent = nullptr);

    QAction* Action(int id);  // created on first use
    QAction* FindAction(int id) const;
    std::vector<int> Ids() const;

    // Appended to the chain, or put first.
    void AddTarget(CommandTarget* target, bool first = false);
    void RemoveTarget(CommandTarget* target);

    CommandUI Query(int id) const;
    // Runs the command when its current state allows it; true when a handler ran.
    bool Execute(int id);
    // The idle-time update: every action takes the state of its command.
    void UpdateAll();
    // Runs UpdateAll each time the event loop is about to wait.
    void UpdateWhenIdle();

private:
    std::map<int, QAction*> m_actions;
    std::vector<CommandTarget*> m_targets;
    QMetaObject::Connection m_idle;
};

}  // namespace platform
