/*
 * Builds the main window and keeps its bars and status panes in step with the program. Create has
 * to run after construction, because the handlers registered in the constructor use bars that
 * exist only then. From there events drive the work: the dispatcher's aboutToBlock signal calls
 * UpdatePanes, which copies the global status strings and the view's step status into the status
 * bar, and the event filter set on the three bars handles grayed buttons. One flag per optional
 * bar decides both its visibility and its menu check mark.
 */
#include "MainFrm.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QStatusBar>
#include <QToolTip>

#include "MorvekResources.h"
#include "MorvekView.h"
#include "morvek2/engine/StatusTexts.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"

namespace morvek2 {

CMainFrame::CMainFrame()
{
    OnCommandId(ID_SINGLE_BAR, [this] { OnSingleBar(); });
    OnUpdateId(ID_SINGLE_BAR, [this](platform::CommandUI& ui) { ui.SetCheck(m_bShowSingleBar != 0); });
    OnCommandId(ID_MULTI_BAR, [this] { OnMultiBar(); });
    OnUpdateId(ID_MULTI_BAR, [this](platform::CommandUI& ui) { ui.SetCheck(m_bShowMultiBar != 0); });
    // "Помощь" and F1 open the program's guide.
    for (int id : {platform::ID_HELP_FINDER, platform::ID_HELP})
        OnCommandId(id, [this] {
            platform::ShowHelp(this, QStringLiteral(":/help/morvek2/morvek2.html"),
                               QStringLiteral("Справка. Спецпроцессор-идентификатор morvek2"));
        });
}

CMainFrame::~CMainFrame()
{
    // The connection is set only near the end of Create. Cutting it here keeps the idle signal
    // from reaching UpdatePanes while the frame is being torn down.
    if (m_idle)
        disconnect(m_idle);
}

bool CMainFrame::Create()
{
    // The string table goes in first: the idle message and the pane texts below are read back
    // through Strings().
    SetStrings(MorvekStrings());
    LoadMenu(MorvekMenu());

    // The three bars in this order, side by side, each with its gripper.
    m_wndToolBar = AddToolBar(MainToolbar());
    // Each bar is made only if the one before it was, so the single null test on the last one
    // covers all three.
    m_wndSingleBar = m_wndToolBar != nullptr ? AddToolBar(SingleObjectToolbar()) : nullptr;
    m_wndMultiBar = m_wndSingleBar != nullptr ? AddToolBar(MultiObjectToolbar()) : nullptr;
    if (m_wndMultiBar == nullptr) {
        qDebug("Failed to create toolbar");
        return false;
    }
    m_wndToolBar->setWindowTitle(QStringLiteral("Панель управления"));
    m_wndSingleBar->setWindowTitle(QStringLiteral("Панель алгоритма одиночного распознавания"));
    m_wndMultiBar->setWindowTitle(QStringLiteral("Алгоритм множественного распознавания"));
    for (QToolBar* bar : {m_wndToolBar, m_wndSingleBar, m_wndMultiBar}) {
        // With WA_Hover set, Qt sends the bar the hover events that eventFilter needs for its
        // prompts.
        bar->setAttribute(Qt::WA_Hover);
        bar->installEventFilter(this);
    }

    const platform::StringTable& strings = Strings();
    CreateStatusBar(strings.Get(platform::AFX_IDS_IDLEMESSAGE));
    for (int id : {ID_PANE_FRAME, ID_PANE_OBJECT, ID_PANE_MASK})
        AddStatusPane(id, strings.Get(id));
    LoadAccelerators(MorvekAccelerators());

    setWindowTitle(QString::fromUtf8(kCaption));
    // The restored placement, and the whole window where no desktop maximises it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(area);
    }
    // The signal comes just before the event loop sleeps, so the panes are refreshed after a batch
    // of events, not after each one.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(thread()))
        m_idle = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::UpdatePanes);
    return true;
}

void CMainFrame::UpdatePanes()
{
    // A paused stepping run says where it stands until it goes on or ends.
    if (const auto* view = dynamic_cast<const CMorvekView*>(GetView())) {
        const QString step = view->StepStatus();
        SetIdleMessage(step.isEmpty() ? Strings().Get(platform::AFX_IDS_IDLEMESSAGE) : step);
    }
    struct Pane {
        int id;
        const std::string* text;
        const char* initial;
    };
    const Pane panes[] = {{ID_PANE_FRAME, &g_strFrameStatus, kFrameStatusInitial},
                          {ID_PANE_OBJECT, &g_strObjectStatus, kObjectStatusInitial},
                          {ID_PANE_MASK, &g_strMaskStatus, kMaskStatusInitial}};
    for (const auto& [id, text, initial] : panes) {
        // The label is found by its object name, "pane" followed by the id, so this format has to
        // match the name given when the pane is added. A pane not found is skipped.
        auto* pane = findChild<QLabel*>(QStringLiteral("pane%1").arg(id));
        if (pane == nullptr)
            continue;
        // A loaded file's title and size show in upper case, the initial word as it is.
        const QString value =
            *text == initial ? QString::fromStdString(*text) : QString::fromStdString(*text).toUpper();
        // Text and width are set only when they differ. Setting them on each idle pass could queue
        // layout and paint work, wake the loop and bring it straight back here.
        if (pane->text() != value)
            pane->setText(value);
        // Exactly as wide as the text in the window's font, plus the pane's border.
        const int width = fontMetrics().horizontalAdvance(value) + 2 * pane->frameWidth() + 2 * pane->margin() + 4;
        // A text 60 pixels wide with frame width 1 and margin 2 gives 60 + 2 + 4 + 4 = 70. The
        // minimum is compared too, since a layout may have given the pane this width without
        // fixing it.
        if (pane->width() != width || pane->minimumWidth() != width)
            pane->setFixedWidth(width);
        pane->setEnabled(true);
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QToolBar*>(watched);
    if (bar == nullptr)
        return FrameWindow::eventFilter(watched, event);
    // Gives the action under the point only when it is grayed. Empty space, separators and enabled
    // buttons give null and are left to the toolkit.
    const auto grayedAt = [bar](QPoint at) -> QAction* {
        QAction* a = bar->actionAt(at);
        return a != nullptr && !a->isSeparator() && !a->isEnabled() ? a : nullptr;
    };
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (QAction* a = grayedAt(help->pos())) {
            QToolTip::showText(help->globalPos(), a->toolTip(), bar);
            // Returning true ends the event here, so the bar's default handling does not act on
            // the same tooltip request.
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QPoint at = static_cast<QHoverEvent*>(event)->position().toPoint();
        QAction* a = grayedAt(at);
        // The message changes only when another grayed button, or none, comes under the pointer,
        // so repeated moves over one button do nothing. Going from one grayed button to another
        // replaces the prompt directly.
        if (a != m_grayedPrompt) {
            const QAction* under = bar->actionAt(at);
            if (a != nullptr)
                statusBar()->showMessage(a->statusTip());
            else if (under == nullptr || under->isSeparator())
                statusBar()->clearMessage();  // an enabled button shows its own prompt
        }
        m_grayedPrompt = a;
        break;
    }
    case QEvent::HoverLeave:
        // The message is cleared only if a grayed button's prompt was put there, so leaving the
        // bar does not wipe other messages.
        if (m_grayedPrompt != nullptr)
            statusBar()->clearMessage();
        m_grayedPrompt = nullptr;
        break;
    default: break;
    }
    return FrameWindow::eventFilter(watched, event);
}

void CMainFrame::OnSingleBar()
{
    // The flag is flipped first and the bar follows it; the check mark reads the same flag at the
    // next command update.
    m_bShowSingleBar = m_bShowSingleBar != 0 ? 0 : 1;
    m_wndSingleBar->setVisible(m_bShowSingleBar != 0);
}

void CMainFrame::OnMultiBar()
{
    m_bShowMultiBar = m_bShowMultiBar != 0 ? 0 : 1;
    m_wndMultiBar->setVisible(m_bShowMultiBar != 0);
}

}  // namespace morvek2
