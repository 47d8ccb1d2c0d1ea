#include "labshell/LabApp.h"
#include "SmokeProbe.h"
#include "labshell/Dialogs.h"
#include "labshell/EntryView.h"
#include "labshell/ToolbarArt.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/MenuStyle.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/QtTranslations.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace labshell {

using namespace platform;

CLabApp::CLabApp(LabProgram program)
    : m_program(std::move(program)),
      m_demo(m_program.demoProgram, m_program.demoCommand, m_program.demoGuard, m_program.terminateDemoAtExit,
             [this] { return m_view != nullptr && m_program.inKeyboardEntry && m_program.inKeyboardEntry(*m_view); })
{
    OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

CLabApp::~CLabApp()
{
    if (m_frame) {
        m_frame->Commands().RemoveTarget(&m_demo);
        m_frame->Commands().RemoveTarget(this);
    }
    m_view = nullptr;
    m_frame.reset();
}

bool CLabApp::InitInstance()
{
    m_frame = std::make_unique<CMainFrame>(m_program);
    if (!m_frame->Create()) {
        m_frame.reset();
        return false;
    }
    m_view = m_program.makeView ? m_program.makeView() : new platform::View;
    // A lab view scrolls itself when the window cannot show its largest drawing.
    m_frame->SetView(m_view);
    // The view answers first, then the frame, then the launcher and the application.
    m_frame->Commands().AddTarget(&m_demo);
    m_frame->Commands().AddTarget(this);
    SetModalParent(m_frame.get());

    m_frame->showMaximized();
    m_frame->setWindowTitle(m_program.caption);
    m_frame->Commands().UpdateAll();
    return true;
}

void CLabApp::ShowIntroduction()
{
    CIntroDialog intro(m_program.intro, m_frame.get());
    Modal::Run(intro);
}

void CLabApp::OnAppAbout()
{
    CAboutBox about(m_program.about, m_frame.get());
    Modal::Run(about);
}

void PrepareApplication(const LabProgram& program)
{
    InstallMenuStyle();
    InstallFontSubstitutions();
    UsePrimaryScreenScale();
    QCoreApplication::setApplicationName(program.title);
    SetApplicationTitle(program.title);
    QApplication::setWindowIcon(ProgramIcon(program.labNumber));
}

int RunLabProgram(int argc, char** argv, const platform::ProgramIdentity& identity,
                  const std::function<LabProgram()>& makeProgram)
{
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv, identity))
        return *exitCode;
    QApplication app(argc, argv);
    InstallQtTranslations(app);
    ApplyProgramIdentity(identity);
    LabProgram program = makeProgram();
    PrepareApplication(program);
    CLabApp theApp(std::move(program));
    if (!theApp.InitInstance())
        return 1;
    InstallSmokeProbe(theApp);
    // A desktop places the maximised window a moment after it is shown: wait for it, so
    // that the introduction comes up centred on the window and not on its first place.
    if (QWindow* window = theApp.MainFrame()->windowHandle()) {
        QElapsedTimer waited;
        waited.start();
        while (!window->isExposed() && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
    theApp.ShowIntroduction();
    if (!theApp.MainFrame()->isVisible())  // closed while the introduction was up
        return 0;
    return app.exec();
}

}  // namespace labshell
