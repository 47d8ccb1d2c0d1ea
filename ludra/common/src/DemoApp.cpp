/*
 * Takes one demonstration from the command line to the event loop. A command-line request may end
 * the run before a window exists; otherwise the application object, its identity and its fonts are
 * set up, and a window is built around the content that the caller's factory makes.
 */
#include "ludra/DemoApp.h"
#include "ludra/DemoContent.h"
#include "ludra/DemoWindow.h"
#include "ludra/TermSignal.h"
#include "platform/CommandLine.h"
#include "platform/Fonts.h"
#include "platform/Modal.h"
#include "platform/SmokeReport.h"
#include <QApplication>
#include <QTimer>

namespace ludra {

int RunDemo(int argc, char** argv, const DemoProgram& program,
            const std::function<std::unique_ptr<DemoContent>()>& makeContent)
{
    const platform::ProgramIdentity identity = DemoIdentity(program);
    if (const std::optional<int> exitCode = platform::HandleCommandLine(argc, argv, identity))
        return *exitCode;
    InstallTermHandler();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(identity.name);
    platform::ApplyProgramIdentity(identity);
    platform::InstallFontSubstitutions();
    QuitOnTerm(app);

    // Built after QApplication, which must exist before any widget, and so also destroyed before
    // it.
    DemoWindow window(makeContent());
    // Messages say whose they are, and dialogs open over the window.
    platform::SetApplicationTitle(DemoCaption(program));
    platform::SetModalParent(&window);
    window.showMaximized();
    if (platform::SmokeTestRequested()) {
        // The zero delay puts this off until exec() handles events, when the window has been
        // shown.
        QTimer::singleShot(0, &window, [&window] {
            platform::SmokeReportWindow(window);
            platform::SmokeSay(QStringLiteral("status: %1").arg(window.StatusShown()));
            window.close();
        });
    }
    return app.exec();
}

}  // namespace ludra
