/*
 * Builds a main window in which menus, toolbars and shortcuts reach commands by id through
 * m_router. Menus and toolbars put text, icon and tips on the router's shared action, while menu
 * bar commands and accelerators are objects of their own that call Execute. The frame is a router
 * target from its constructor on, the view from SetView until it is replaced or the frame is
 * destroyed. Tips come from m_strings: loading a menu or toolbar applies them, and SetStrings
 * applies a new table to the ids the router lists, so either may come first.
 */
#include "platform/FrameWindow.h"
#include "platform/CloseRequests.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/SvgArt.h"
#include "platform/View.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

namespace platform {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent)
{
    m_router.AddTarget(this);
    // A close asked for while a message or dialog is up is carried out after it.
    CloseRequests::Listen();
    OnCommandId(ID_APP_EXIT, [this] { close(); });
    OnCommandId(ID_VIEW_TOOLBAR, [this] {
        // isHidden tells whether the bar itself was hidden; isVisible would also be false while
        // the frame is not yet shown.
        if (QToolBar* bar = FindToolBar(AFX_IDW_TOOLBAR))
            bar->setVisible(bar->isHidden());
    });
    OnUpdateId(ID_VIEW_TOOLBAR, [this](CommandUI& ui) {
        QToolBar* bar = FindToolBar(AFX_IDW_TOOLBAR);
        ui.Enable(bar != nullptr);
        ui.SetCheck(bar != nullptr && !bar->isHidden());
    });
    OnCommandId(ID_VIEW_STATUS_BAR, [this] {
        if (QStatusBar* bar = findChild<QStatusBar*>())
            bar->setVisible(bar->isHidden());
    });
    OnUpdateId(ID_VIEW_STATUS_BAR, [this](CommandUI& ui) {
        QStatusBar* bar = findChild<QStatusBar*>();
        ui.Enable(bar != nullptr);
        ui.SetCheck(bar != nullptr && !bar->isHidden());
    });
    // F10 does what Alt alone does: the menu bar takes the keyboard at its first item.
    // An Alt press and release sent to the focus go the way a typed Alt goes (a key press
    // that is not from the keyboard is offered as a shortcut first), so both keys are one
    // behaviour of the bar.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &release);
    });
    m_router.UpdateWhenIdle();
}

FrameWindow::~FrameWindow()
{
    // The view goes first, while the frame it may still talk to is whole.
    if (m_view != nullptr) {
        // The view is deleted here because the window's children otherwise go after the members,
        // when m_router no longer exists.
        m_router.RemoveTarget(m_view);
        delete m_view;
    }
    m_router.RemoveTarget(this);
}

void FrameWindow::SetStrings(const StringTable& strings)
{
    m_strings = strings;
    for (int id : m_router.Ids())
        ApplyStrings(id);
}

void FrameWindow::ApplyStrings(int id)
{
    QAction* a = m_router.Action(id);
    a->setStatusTip(m_strings.Prompt(id));
    a->setToolTip(m_strings.Tooltip(id));
}

void FrameWindow::LoadMenu(const MenuTemplate& menu)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    // std::function lets the lambda call itself for submenus. An item with neither the separator
    // flag nor children is a command, so an empty submenu is taken for one.
    std::function<void(QWidget*, const std::vector<MenuItem>&)> add = [&](QWidget* into,
                                                                          const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            if (item.separator) {
                auto* sep = new QAction(into);
                sep->setSeparator(true);
                into->addAction(sep);
            } else if (!item.items.empty()) {
                auto* popup = new QMenu(item.text, into);
                add(popup, item.items);
                into->addAction(popup->menuAction());
            } else if (into == bar) {
                into->addAction(MenuBarCommand(item.text, item.id));
            } else {
                QAction* a = m_router.Action(item.id);
                // The text lands on the shared action, so if two menus name the same id, the later
                // text shows in both.
                a->setText(item.text);
                ApplyStrings(item.id);
                into->addAction(a);
            }
        }
    };
    add(bar, menu);
}

QAction* FrameWindow::MenuBarCommand(const QString& text, int id)
{
    // A menu bar draws an action's icon instead of its text, so a command placed right
    // on the bar gets a twin without the toolbar picture that follows the shared action.
    QAction* shared = m_router.Action(id);
    if (shared->text().isEmpty())
        shared->setText(text);
    ApplyStrings(id);
    auto* twin = new QAction(text, menuBar());
    twin->setObjectName(QString::number(id));
    twin->setData(id);
    twin->setStatusTip(shared->statusTip());
    // Copies the state but not the text or icon, once now and again at each change of the shared
    // action.
    auto follow = [twin, shared] {
        twin->setEnabled(shared->isEnabled());
        twin->setCheckable(shared->isCheckable());
        twin->setChecked(shared->isChecked());
    };
    follow();
    connect(shared, &QAction::changed, twin, follow);
    // triggered, unlike toggled, is not sent by the setChecked in follow, so copying a state runs
    // no command.
    connect(twin, &QAction::triggered, this, [this, id] { m_router.Execute(id); });
    return twin;
}

QToolBar* FrameWindow::AddToolBar(const ToolbarTemplate& tmpl)
{
    const QSize size = tmpl.buttonSize;
    // Gaps have no picture in the strip: three buttons of width 16 and one gap need 48 pixels. A
    // strip too small for its buttons gives no toolbar.
    const auto images =
        std::count_if(tmpl.buttons.begin(), tmpl.buttons.end(), [](int id) { return id != kToolbarGap; });
    if (images == 0 || size.isEmpty() || tmpl.strip.width() < images * size.width() ||
        tmpl.strip.height() < size.height())
        return nullptr;

    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::number(tmpl.id));
    bar->setIconSize(size);
    bar->setMovable(true);
    bar->setFloatable(true);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Counts pictures, not entries, so a gap does not shift the strip: in button, gap, button of
    // width 16, the second button's picture starts at x = 16.
    int index = 0;
    for (int id : tmpl.buttons) {
        if (id == kToolbarGap) {
            bar->addSeparator();
            continue;
        }
        QAction* a = m_router.Action(id);
        QIcon icon(QPixmap::fromImage(tmpl.strip.copy(index * size.width(), 0, size.width(), size.height())));
        // art may be shorter than the button list. For a 16 pixel button it adds pictures of 32
        // and 48 pixels; if one fails to render, the strip's picture still serves.
        if (static_cast<size_t>(index) < tmpl.art.size())
            for (int scale : {2, 3}) {
                const QImage dense = RenderSvg(tmpl.art[static_cast<size_t>(index)], size * scale);
                if (!dense.isNull())
                    icon.addPixmap(QPixmap::fromImage(dense));
            }
        a->setIcon(icon);
        ++index;
        ApplyStrings(id);
        bar->addAction(a);
    }
    QMainWindow::addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QToolBar* FrameWindow::FindToolBar(int id) const { return findChild<QToolBar*>(QString::number(id)); }

void FrameWindow::LoadAccelerators(const AcceleratorTable& table)
{
    // Shortcuts of the window rather than of the shared actions, so that a menu shows
    // only its own text, as the resource menus do.
    for (const Accelerator& acc : table) {
        auto* sc = new QShortcut(acc.key, this);
        sc->setObjectName(QStringLiteral("accel%1").arg(acc.id));
        // A copy, since acc refers into the caller's table, which need not outlive the shortcut.
        const int id = acc.id;
        connect(sc, &QShortcut::activated, this, [this, id] { m_router.Execute(id); });
    }
}

void FrameWindow::CreateStatusBar(const QString& idleMessage)
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QString::number(AFX_IDW_STATUS_BAR));
    m_idleMessage = idleMessage;
    bar->showMessage(idleMessage);
    // An empty text means a passing message has ended. The idle message is read at that moment, so
    // a later SetIdleMessage needs no new connection.
    connect(bar, &QStatusBar::messageChanged, bar, [this, bar](const QString& text) {
        if (text.isEmpty())
            bar->showMessage(m_idleMessage);
    });
}

void FrameWindow::SetIdleMessage(const QString& text)
{
    if (text == m_idleMessage)
        return;
    QStatusBar* bar = statusBar();
    // Compared before m_idleMessage changes. A passing message stays up, and the new idle text
    // appears once it clears.
    const bool idleShown = bar->currentMessage() == m_idleMessage;
    m_idleMessage = text;
    if (idleShown)
        bar->showMessage(text);
}

QLabel* FrameWindow::AddStatusPane(int id, const QString& text)
{
    auto* pane = new QLabel(text, statusBar());
    pane->setObjectName(QStringLiteral("pane%1").arg(id));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // The minimum width comes from this first text and SetPaneText does not change it, so start
    // with the longest text expected.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 8);
    statusBar()->addPermanentWidget(pane);
    return pane;
}

void FrameWindow::SetPaneText(int id, const QString& text)
{
    if (auto* pane = findChild<QLabel*>(QStringLiteral("pane%1").arg(id)))
        pane->setText(text);
}

QString FrameWindow::PaneText(int id) const
{
    auto* pane = findChild<QLabel*>(QStringLiteral("pane%1").arg(id));
    return pane != nullptr ? pane->text() : QString();
}

void FrameWindow::SetView(View* view)
{
    // view must not be null, as it gets the focus below. The old view leaves the router before
    // setCentralWidget, which schedules its deletion.
    if (m_view != nullptr)
        m_router.RemoveTarget(m_view);
    m_view = view;
    setCentralWidget(view);
    m_router.AddTarget(view, true);
    view->setFocus();
}

}  // namespace platform
