#include "SmokeProbe.h"
#include "labshell/LabApp.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

namespace labshell {

namespace {

void Say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Report(CLabApp& app)
{
    CMainFrame* frame = app.MainFrame();
    Say(QStringLiteral("window: %1").arg(frame->windowTitle()));
    Say(QStringLiteral("visible: %1 maximized: %2").arg(frame->isVisible()).arg(frame->isMaximized()));
    QStringList menus;
    for (QAction* a : frame->menuBar()->actions())
        menus << a->text();
    Say(QStringLiteral("menu: %1").arg(menus.join(QLatin1Char('|'))));
}

}  // namespace

void InstallSmokeProbe(CLabApp& app)
{
    if (!qEnvironmentVariableIsSet("LABS_SMOKE_TEST"))
        return;
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&app, timer, tries = 0]() mutable {
        auto* dialog = qobject_cast<platform::Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr && ++tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog == nullptr) {
            Say(QStringLiteral("no introduction dialog"));
            return;
        }
        Report(app);
        Say(QStringLiteral("dialog %1: %2").arg(dialog->TemplateId()).arg(dialog->windowTitle()));
        dialog->PressButton(platform::IDOK);
        QTimer::singleShot(20, [&app] {
            Say(QStringLiteral("dialog closed: %1").arg(QApplication::activeModalWidget() == nullptr));
            app.MainFrame()->Commands().Execute(platform::ID_APP_EXIT);
        });
    });
    timer->start();
}

}  // namespace labshell
