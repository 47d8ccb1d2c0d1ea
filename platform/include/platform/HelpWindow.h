#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class QAction;
class QTextBrowser;

namespace platform {

// The program's help: a modeless window over its owner that shows HTML pages from the
// program's Qt resources, follows links between their sections and pages, and goes
// back, forward and home. One per program; closing it forgets page, place and history.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow(QWidget* owner, const QUrl& home, const QString& title);

    // The window open now, nullptr when none is.
    static HelpWindow* Current();

    QTextBrowser* Browser() const { return m_browser; }
    QUrl Home() const { return m_home; }
    // Shows another guide from its first page, with a fresh history.
    void SetHome(const QUrl& home, const QString& title);
    void GoHome();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPage(const QUrl& url);

    QTextBrowser* m_browser = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QUrl m_home;
};

// The resource path (":/help/x.html" or "qrc:/help/x.html") as the browser's address.
QUrl HelpUrl(const QString& qrcPath);

// Opens the help window at the guide's first page, or raises the open one (where the
// reader is, unless it shows another guide). Returns the window.
HelpWindow* ShowHelp(QWidget* owner, const QString& qrcPath, const QString& title);

}  // namespace platform
