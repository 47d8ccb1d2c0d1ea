/*
 * Routes numeric command ids from shared QActions to the objects that handle them. A CommandTarget
 * maps ids to handlers and to updaters; a CommandRouter owns one action per id and keeps an
 * ordered list of targets, asked from first to last until one answers. A triggered action goes to
 * Execute, which checks the state with Query first, and UpdateAll writes the same Query result
 * into the actions. The router holds plain pointers to targets and does not own them, so a target
 * has to be removed before it is destroyed.
 */
#include "platform/Commands.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>

namespace platform {

bool CommandTarget::OnCommand(int id)
{
    const auto it = m_handlers.find(id);
    if (it == m_handlers.end())
        return false;
    it->second();
    return true;
}

bool CommandTarget::HasCommand(int id) const { return m_handlers.count(id) != 0; }

bool CommandTarget::OnUpdateCommand(CommandUI& ui)
{
    const auto it = m_updaters.find(ui.Id());
    if (it == m_updaters.end())
        return false;
    it->second(ui);
    return true;
}

// A second registration for the same id replaces the first, so a later one can override an earlier
// handler.
void CommandTarget::OnCommandId(int id, std::function<void()> handler) { m_handlers[id] = std::move(handler); }

void CommandTarget::OnUpdateId(int id, std::function<void(CommandUI&)> handler) { m_updaters[id] = std::move(handler); }

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

// Makes the action on first request; later calls return the same object, which lets menus and
// toolbars share its state.
QAction* CommandRouter::Action(int id)
{
    if (QAction* a = FindAction(id))
        return a;
    auto* a = new QAction(this);
    a->setObjectName(QString::number(id));
    a->setData(id);
    a->setIconVisibleInMenu(false);
    connect(a, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions[id] = a;
    return a;
}

QAction* CommandRouter::FindAction(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

std::vector<int> CommandRouter::Ids() const
{
    std::vector<int> ids;
    for (const auto& [id, action] : m_actions)
        ids.push_back(id);
    return ids;
}

void CommandRouter::AddTarget(CommandTarget* target, bool first)
{
    // Removing first keeps a target in the list at most once and lets a repeated call move it to
    // the other end.
    RemoveTarget(target);
    if (first)
        m_targets.insert(m_targets.begin(), target);
    else
        m_targets.push_back(target);
}

void CommandRouter::RemoveTarget(CommandTarget* target)
{
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

CommandUI CommandRouter::Query(int id) const
{
    for (CommandTarget* t : m_targets) {
        // A fresh state for each target, so nothing set by one that then declines leaks into the
        // next one's answer.
        CommandUI ui(id);
        if (t->OnUpdateCommand(ui))
            return ui;
    }
    CommandUI ui(id);
    // With no updater for the id, the command is enabled exactly when some target has a handler
    // for it.
    ui.Enable(
        std::any_of(m_targets.begin(), m_targets.end(), [id](const CommandTarget* t) { return t->HasCommand(id); }));
    return ui;
}

bool CommandRouter::Execute(int id)
{
    // A command that became disabled since the last update is not run (an accelerator
    // can arrive before the idle update).
    if (!Query(id).IsEnabled())
        return false;
    // Iterates over a copy, because a handler may add or remove targets and so invalidate
    // iterators into m_targets.
    const std::vector<CommandTarget*> targets = m_targets;
    for (CommandTarget* t : targets)
        if (t->OnCommand(id))
            return true;
    return false;
}

void CommandRouter::UpdateAll()
{
    for (const auto& [id, action] : m_actions) {
        const CommandUI ui = Query(id);
        if (action->isEnabled() != ui.IsEnabled())
            action->setEnabled(ui.IsEnabled());
        // An action becomes checkable the first time an updater sets a check, so plain commands
        // get no check mark. setChecked() emits toggled, not triggered, and therefore does not run
        // the command.
        if (ui.CheckSet()) {
            if (!action->isCheckable())
                action->setCheckable(true);
            if (action->isChecked() != ui.IsChecked())
                action->setChecked(ui.IsChecked());
        }
    }
}

void CommandRouter::UpdateWhenIdle()
{
    // One connection is enough. If the thread has no dispatcher yet, m_idle stays empty and a
    // later call can try again.
    if (m_idle)
        return;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(thread()))
        m_idle = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &CommandRouter::UpdateAll);
}

}  // namespace platform
