#include "platform/HelpWindow.h"
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>

namespace platform {

namespace {

// Set only while a QApplication exists; an empty pointer before and after.
QPointer<HelpWindow> g_current;  // clazy:exclude=non-pod-global-static

// Wide enough for a table and a worked example, never larger than the screen.
QSize StartSize()
{
    // With 1366 x 728 available on the screen, nine tenths is 1229 x 655, and the smaller of each
    // pair gives a window of 820 x 655.
    QSize size(820, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size;
}

// One look for every guide, so the pages carry only their content.
constexpr const char* kHouseStyle =
    "body { font-family: \"Liberation Sans\", sans-serif; font-size: 11pt; }"
    "h1 { color: #1f3f7f; font-size: 17pt; }"
    "h2 { color: #1f3f7f; font-size: 14pt; margin-top: 16px; }"
    "h3 { color: #1f3f7f; font-size: 12pt; }"
    "code, pre { font-family: \"Liberation Mono\", monospace; }"
    "pre { background-color: #f2f2ec; }"
    "th { background-color: #dde4ee; }"
    ".msg { font-family: \"Liberation Mono\", monospace; background-color: #f2f2ec; }"
    ".back { font-size: 9pt; }";

// QFile does not know qrc URLs, only the colon form: qrc:/help/a.html becomes :/help/a.html. A
// fragment such as #part is not in path(), so the check looks for the page itself.
QString ResourcePath(const QUrl& url) { return QLatin1Char(':') + url.path(); }

}  // namespace

// Takes three spellings of a resource: qrc:/help/a.html, :/help/a.html and help/a.html give the
// same URL. ShowHelp relies on this when it compares the asked page with the present home.
QUrl HelpUrl(const QString& qrcPath)
{
    if (qrcPath.startsWith(QLatin1String("qrc:")))
        return QUrl(qrcPath);
    QString path = qrcPath.startsWith(QLatin1Char(':')) ? qrcPath.mid(1) : qrcPath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // setPath takes the name as it is, so a '#' in it stays part of the path instead of starting a
    // fragment.
    url.setPath(path);
    return url;
}

HelpWindow::HelpWindow(QWidget* owner, const QUrl& home, const QString& title) : QMainWindow(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("helpWindow"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Web links open in the desktop's browser; links between pages of the guide stay in this
    // window.
    m_browser->setOpenExternalLinks(true);
    // The style sheet is applied while HTML is being read, so it must be set before SetHome loads
    // the first page.
    m_browser->document()->setDefaultStyleSheet(QString::fromUtf8(kHouseStyle));
    setCentralWidget(m_browser);

    QToolBar* bar = addToolBar(QStringLiteral("Справка"));
    bar->setObjectName(QStringLiteral("helpBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Otherwise a right click on the bar would bring up the main window's own menu, where the user
    // could hide the bar.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_back = bar->addAction(QStringLiteral("Назад"), m_browser, &QTextBrowser::backward);
    m_back->setObjectName(QStringLiteral("helpBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_back->setToolTip(QStringLiteral("Назад (Alt+Стрелка влево)"));
    m_forward = bar->addAction(QStringLiteral("Вперёд"), m_browser, &QTextBrowser::forward);
    m_forward->setObjectName(QStringLiteral("helpForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setToolTip(QStringLiteral("Вперёд (Alt+Стрелка вправо)"));
    QAction* homeAction = bar->addAction(QStringLiteral("Содержание"), this, &HelpWindow::GoHome);
    homeAction->setObjectName(QStringLiteral("helpHome"));
    homeAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    homeAction->setToolTip(QStringLiteral("К началу справки (Alt+Home)"));
    bar->addSeparator();
    // Larger text for a projector.
    QAction* larger = bar->addAction(QStringLiteral("Крупнее"), this, [this] { m_browser->zoomIn(2); });
    larger->setShortcut(QKeySequence::ZoomIn);
    larger->setToolTip(QStringLiteral("Крупнее (Ctrl++)"));
    QAction* smaller = bar->addAction(QStringLiteral("Мельче"), this, [this] { m_browser->zoomOut(2); });
    smaller->setShortcut(QKeySequence::ZoomOut);
    smaller->setToolTip(QStringLiteral("Мельче (Ctrl+-)"));

    // A new browser has no history, so both start grey; the signals below keep them in step as
    // links are followed or SetHome clears the history.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    resize(StartSize());
    // At the right edge of the owner's screen, so the program stays in sight beside it.
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // right() is the last column inside the area, hence the + 1: on a screen 1920 wide
        // starting at 0, a window of 820 goes to 1919 + 1 - 820 = 1100.
        move(area.right() + 1 - width(), area.top());
    }
    SetHome(home, title);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // The browser leaves Esc to its window: it closes the help as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        // The key is used up here; passing it on would hand it to a window that is about to be
        // deleted.
        return;
    }
    QMainWindow::keyPressEvent(event);
}

HelpWindow* HelpWindow::Current() { return g_current.data(); }

void HelpWindow::SetHome(const QUrl& home, const QString& title)
{
    m_home = home;
    setWindowTitle(title);
    ShowPage(home);
    // Without this, Back would lead from the new guide into the one shown before. It must follow
    // ShowPage, so that the old page is already behind the new one.
    m_browser->clearHistory();
}

void HelpWindow::GoHome()
{
    // The first page of the guide at its top, also when the reader is already on it.
    ShowPage(m_home);
    m_browser->verticalScrollBar()->setValue(0);
}

// Serves the home page; links clicked inside a page are loaded by the browser itself and do not
// pass this check. The URL in the message is escaped because it becomes part of HTML.
void HelpWindow::ShowPage(const QUrl& url)
{
    if (!QFile::exists(ResourcePath(url))) {
        // A guide that was not built in: say so instead of an empty window.
        m_browser->setHtml(QStringLiteral("<h1>Справка не найдена</h1><p>В программе нет страницы %1.</p>")
                               .arg(url.toString().toHtmlEscaped()));
        return;
    }
    m_browser->setSource(url);
}

HelpWindow* ShowHelp(QWidget* owner, const QString& qrcPath, const QString& title)
{
    const QUrl home = HelpUrl(qrcPath);
    HelpWindow* window = g_current.data();
    if (window == nullptr) {
        window = new HelpWindow(owner, home, title);
        g_current = window;
        window->show();
    } else {
        if (window->parentWidget() != owner) {
            // Asked from another window: it goes with that one from now on.
            const QRect place = window->geometry();
            // Changing the parent hides the window and may move it, so its place is saved before
            // and restored after, and show() below brings it back.
            window->setParent(owner, Qt::Window);
            window->setGeometry(place);
        }
        // When the same guide is asked for again, the reader keeps the page and history already
        // reached.
        if (window->Home() != home)
            window->SetHome(home, title);
        // show() alone would leave a minimized window minimized.
        if (window->isMinimized())
            window->showNormal();
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace platform
