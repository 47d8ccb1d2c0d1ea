/*
 * Drives a started program through its introduction without a user. A repeating timer waits for
 * the modal dialog, reports the window and dialog, presses OK, and a later single shot gives the
 * exit command. The application is captured by reference, so it must outlive both timers.
 */
#include "SmokeProbe.h"
#include "labshell/LabApp.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include "platform/SmokeReport.h"
#include <QApplication>
#include <QTimer>

namespace labshell {

using platform::SmokeSay;

void InstallSmokeProbe(CLabApp& app)
{
    if (!platform::SmokeTestRequested())
        return;
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [&app, timer, tries = 0]() mutable {
        auto* dialog = qobject_cast<platform::Dialog*>(QApplication::activeModalWidget());
        // Only ticks without a dialog are counted; the 1000th, after about ten seconds at 10 ms
        // each, gives up.
        if (dialog == nullptr && ++tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog == nullptr) {
            SmokeSay(QStringLiteral("no introduction dialog"));
            return;
        }
        platform::SmokeReportWindow(*app.MainFrame());
        SmokeSay(QStringLiteral("dialog %1: %2").arg(dialog->TemplateId()).arg(dialog->windowTitle()));
        dialog->PressButton(platform::IDOK);
        QTimer::singleShot(20, qApp, [&app] {
            SmokeSay(QStringLiteral("dialog closed: %1").arg(QApplication::activeModalWidget() == nullptr));
            app.MainFrame()->Commands().Execute(platform::ID_APP_EXIT);
        });
    });
    timer->start();
}

}  // namespace labshell
