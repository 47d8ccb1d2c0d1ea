#include "MorvekApp.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "AboutDlg.h"
#include "MainFrm.h"
#include "MorvekDoc.h"
#include "MorvekResources.h"
#include "MorvekView.h"
#include "morvek2/engine/StatusTexts.h"
#include "platform/CommandLine.h"
#include "platform/Canvas.h"
#include "platform/FileNames.h"
#include "platform/Fonts.h"
#include "platform/Ids.h"
#include "platform/MenuStyle.h"
#include "platform/Modal.h"
#include "platform/QtTranslations.h"
#include "platform/SmokeReport.h"
#include "platform/SvgArt.h"

namespace morvek2 {

CMorvekApp::CMorvekApp()
{
    g_strFrameStatus = kFrameStatusInitial;
    g_strObjectStatus = kObjectStatusInitial;
    g_strMaskStatus = kMaskStatusInitial;
    OnCommandId(platform::ID_APP_ABOUT, [this] { OnAppAbout(); });
}

CMorvekApp::~CMorvekApp()
{
    if (m_frame) {
        if (m_doc)
            m_frame->Commands().RemoveTarget(m_doc.get());
        m_frame->Commands().RemoveTarget(this);
    }
    // The frame takes the view (and its stepping run) with it, before the document.
    m_view = nullptr;
    m_frame.reset();
    m_doc.reset();
}

bool CMorvekApp::InitInstance(const QStringList& arguments)
{
    // The settings key; nothing is ever written under it.
    QCoreApplication::setOrganizationName(QStringLiteral("Parallel Systems Laboratory"));

    m_frame = std::make_unique<CMainFrame>();
    if (!m_frame->Create()) {
        m_frame.reset();
        return false;
    }
    m_view = new CMorvekView;
    m_doc = std::make_unique<CMorvekDoc>(*m_view);
    m_frame->SetView(m_view);
    // The view answers first, then the frame, the document and the application.
    m_frame->Commands().AddTarget(m_doc.get());
    m_frame->Commands().AddTarget(this);
    platform::SetModalParent(m_frame.get());

    m_frame->showMaximized();
    m_frame->Commands().UpdateAll();
    m_frame->UpdatePanes();

    // The standard command line: a file named there is opened as the document and
    // loaded as the frame. One that cannot be gives its message over the window,
    // which stays: the student can choose another from it.
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;  // a switch, none of which the program acts on
        m_doc->OpenAsFrame(argument);
        m_frame->Commands().UpdateAll();
        m_frame->UpdatePanes();
        break;
    }
    return true;
}

void CMorvekApp::OnAppAbout()
{
    CAboutDlg about(m_frame.get());
    platform::Modal::Run(about);
}

void PrepareMorvekApplication()
{
    // A grayed menu item can be highlighted and then shows its prompt, as in the classic
    // menus: a student sees what a command is for before it becomes available.
    platform::InstallMenuStyle({.grayedItemsSelectable = true});
    platform::InstallFontSubstitutions();
    platform::UsePrimaryScreenScale();
    QCoreApplication::setApplicationName(QString::fromUtf8(kCaption));
    platform::SetApplicationTitle(
        QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())));
    QApplication::setWindowIcon(platform::SvgIcon(QStringLiteral(":/morvek2/icons/morvek2.svg")));
}

namespace {

// For the smoke test, which runs the program offscreen where nobody can click: with
// LABS_SMOKE_TEST set, the program reports its window once the event loop has gone
// idle, then gives the exit command as a user would.
void InstallSmokeProbe(CMorvekApp& app)
{
    if (!platform::SmokeTestRequested())
        return;
    QTimer::singleShot(200, qApp, [&app] {
        CMainFrame* frame = app.MainFrame();
        platform::SmokeReportWindow(*frame);
        QStringList panes;
        for (int id : {ID_PANE_FRAME, ID_PANE_OBJECT, ID_PANE_MASK})
            panes << frame->PaneText(id);
        platform::SmokeSay(QStringLiteral("panes: %1").arg(panes.join(QLatin1Char('|'))));
        frame->Commands().Execute(platform::ID_APP_EXIT);
    });
}

}  // namespace

int RunMorvekProgram(int argc, char** argv)
{
    const platform::ProgramIdentity identity{
        QStringLiteral("morvek2"), QStringLiteral("org.parallellabs.morvek2"),
        QStringLiteral("Спецпроцессор-идентификатор: двумерный ассоциативный поиск двоичных объектов в кадре."), true};
    if (const std::optional<int> exitCode = platform::HandleCommandLine(argc, argv, identity))
        return *exitCode;
    QApplication qapp(argc, argv);
    platform::InstallQtTranslations(qapp);
    platform::ApplyProgramIdentity(identity);
    PrepareMorvekApplication();
    CMorvekApp theApp;
    // The names as the system has them: one that is not UTF-8 still names its file.
    const QStringList files = platform::ParseCommandLine(platform::SystemArguments(argc, argv), identity).files;
    if (!theApp.InitInstance(files))
        return 1;
    InstallSmokeProbe(theApp);
    return qapp.exec();
}

}  // namespace morvek2
