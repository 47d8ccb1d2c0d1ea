#include "labshell/MainFrm.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace labshell {

using namespace platform;

QRect FixedPlacement(QSize fixed, const QRect& available)
{
    if (available.isEmpty() || (fixed.width() <= available.width() && fixed.height() <= available.height()))
        return QRect(QPoint(0, 0), fixed);
    return QRect(available.topLeft(), fixed.boundedTo(available.size()));
}

CMainFrame::CMainFrame(const LabProgram& program) : m_program(program)
{
    // "Справка" and the help keys all open the program's guide.
    for (int id : {ID_HELP_FINDER, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP})
        OnCommandId(id, [this] {
            if (!m_program.helpPage.isEmpty())
                ShowHelp(this, m_program.helpPage, m_program.helpTitle);
        });
}

bool CMainFrame::Create()
{
    SetStrings(m_program.strings);
    LoadMenu(m_program.menu);
    QToolBar* bar = AddToolBar(m_program.toolbar);
    if (bar == nullptr) {
        qDebug("Failed to create toolbar\n");
        return false;
    }
    bar->setWindowTitle(QStringLiteral("Кнопки"));
    LoadAccelerators(m_program.accelerators);

    if (m_program.fixedPlacement) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_placement = FixedPlacement(QSize(kFixedWidth, kFixedHeight), screen->availableGeometry());
        move(m_placement.topLeft());
        resize(m_placement.size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The desktop's default placement: three quarters of the work area, near its corner.
        const QRect area = screen->availableGeometry();
        setGeometry(QRect(area.topLeft() + QPoint(area.width() / 32, area.height() / 32), area.size() * 3 / 4));
    }
    return true;
}

void CMainFrame::changeEvent(QEvent* event)
{
    // Without a sizing border: restored, the whole window keeps its fixed placement;
    // maximised, it may take the screen.
    if (event->type() == QEvent::WindowStateChange && m_program.fixedPlacement) {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            const bool fromMaximised = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
            FitFixedPlacement(fromMaximised);
            // The desktop gives the restored frame its borders a little after this event,
            // and tells no one: look again a few times.
            for (int ms : {0, 50, 200, 500})
                QTimer::singleShot(ms, this, [this, fromMaximised] {
                    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                        FitFixedPlacement(fromMaximised);
                });
        }
    }
    FrameWindow::changeEvent(event);
}

void CMainFrame::FitFixedPlacement(bool home)
{
    // The size is the whole window's, caption and borders included.
    const QMargins m = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize inside(m_placement.width() - m.left() - m.right(), m_placement.height() - m.top() - m.bottom());
    if (size() != inside || minimumSize() != inside || maximumSize() != inside)
        setFixedSize(inside);
    if (home && frameGeometry().topLeft() != m_placement.topLeft())
        move(m_placement.topLeft());
}

}  // namespace labshell
