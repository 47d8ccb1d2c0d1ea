/*
 * Tests the program shell as a whole: start-up, command routing, help, window placement and
 * artwork. Sample supplies a small program table, CLabApp builds the window from it in
 * InitInstance, and the command tests then act through the frame's router as menus and keys would.
 * Where a dialog opens, a ScriptedModal made before the application answers and logs it, so the
 * answer must be queued before the call that opens the dialog.
 */
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "labshell/ToolbarArt.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace labshell;
using namespace platform;

namespace {

constexpr int kDemo = 32771, kTest = 32772;

// Counts the kTest commands that reach the view, which shows that routing gets past the frame.
class SampleView : public View {
public:
    SampleView()
    {
        OnCommandId(kTest, [this] { ++tests; });
    }
    int tests = 0;
};

// The smallest program the tests need. No helpPage is set, so the help commands have nothing to
// open unless a test fills it in.
LabProgram Sample(bool fixed)
{
    LabProgram p;
    p.labNumber = 1;
    p.title = QStringLiteral("sample");
    p.caption = QStringLiteral("Образец");
    // Names a program that is not there, so the demonstration command runs without starting a
    // process.
    p.demoProgram = QStringLiteral("no-such-demo.exe");
    p.demoCommand = kDemo;
    p.fixedPlacement = fixed;
    p.menu = {
        MenuItem::Command(QStringLiteral("Выход"), ID_APP_EXIT), MenuItem::Command(QStringLiteral("Тест"), kTest),
        MenuItem::Popup(QStringLiteral("Помощь"), {MenuItem::Command(QStringLiteral("Справка"), ID_HELP_FINDER),
                                                   MenuItem::Command(QStringLiteral("О программе"), ID_APP_ABOUT)})};
    // Four entries but three pictures: the gap takes no place in the strip, which is 48 x 16 here.
    p.toolbar = {AFX_IDW_TOOLBAR,
                 {16, 16},
                 {ID_APP_EXIT, kToolbarGap, kDemo, kTest},
                 ToolbarStrip({ButtonArt::Exit, ButtonArt::Demonstration, ButtonArt::Test}, {16, 16})};
    p.accelerators = {{QKeySequence(Qt::Key_F1), ID_HELP}};
    p.intro = {130,       QStringLiteral("Введение"),
               {100, 60}, QStringLiteral("MS Sans Serif"),
               8,         {{ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {20, 40, 50, 14}}}};
    p.about = {100,
               QStringLiteral("О программе"),
               {100, 60},
               QStringLiteral("MS Sans Serif"),
               8,
               {{ControlKind::Icon, IDC_STATIC, {}, {7, 7, 20, 20}},
                {ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {40, 7, 50, 14}}}};
    p.makeView = [] { return new SampleView; };
    return p;
}

}  // namespace

TEST(Shell, StartsMaximisedWithCaptionToolbarNoStatusBarThenTheIntroduction)
{
    ScriptedModal modal;
    PrepareApplication(Sample(false));
    CLabApp app(Sample(false));
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    // Title and caption carry different texts in Sample, so a mix-up between the window's caption
    // and the application title would show.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Образец"));
    EXPECT_EQ(frame->findChild<QStatusBar*>(), nullptr);
    EXPECT_NE(frame->FindToolBar(AFX_IDW_TOOLBAR), nullptr);
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("sample"));

    modal.AnswerDialog(ScriptedModal::PressOk());
    app.ShowIntroduction();
    EXPECT_EQ(modal.Log(), QStringList{QStringLiteral("dialog 130")});
    EXPECT_TRUE(modal.AllAnswersUsed());
}

TEST(Shell, CommandsReachViewFrameLauncherAndApplication)
{
    ScriptedModal modal;
    CLabApp app(Sample(false));
    ASSERT_TRUE(app.InitInstance());
    CommandRouter& r = app.MainFrame()->Commands();
    auto* view = static_cast<SampleView*>(app.View());

    EXPECT_TRUE(r.Execute(kTest));
    EXPECT_EQ(view->tests, 1);

    // About goes through the door; without a guide help does nothing visible and raises nothing.
    CAboutBox* shown = nullptr;
    // The pointer is only compared with null afterwards, as the dialog may no longer exist once
    // Execute returns.
    modal.AnswerDialog([&](QDialog& d) {
        shown = qobject_cast<CAboutBox*>(&d);
        ScriptedModal::PressOk()(d);
    });
    EXPECT_TRUE(r.Execute(ID_APP_ABOUT));
    EXPECT_NE(shown, nullptr);
    // Execute is true because the frame has a handler for all four ids; the handler then finds
    // helpPage empty and stops.
    for (int id : {ID_HELP_FINDER, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP})
        EXPECT_TRUE(r.Execute(id)) << id;
    EXPECT_EQ(modal.Log(), QStringList{QStringLiteral("dialog 100")});
    EXPECT_EQ(HelpWindow::Current(), nullptr);

    // The demonstration command is the launcher's; a missing program changes nothing.
    EXPECT_TRUE(r.Execute(kDemo));
    EXPECT_FALSE(app.Demo().m_processInfo.Started());

    EXPECT_TRUE(r.Execute(ID_APP_EXIT));
    EXPECT_FALSE(app.MainFrame()->isVisible());
}

TEST(Shell, EveryHelpCommandOpensTheOneGuideWindow)
{
    ScriptedModal modal;
    LabProgram program = Sample(false);
    program.helpPage = QStringLiteral(":/help/sample/absent.html");
    program.helpTitle = QStringLiteral("Справка: образец");
    CLabApp app(program);
    ASSERT_TRUE(app.InitInstance());
    CommandRouter& r = app.MainFrame()->Commands();
    HelpWindow* first = nullptr;
    for (int id : {ID_HELP_FINDER, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP}) {
        EXPECT_TRUE(r.Execute(id)) << id;
        ASSERT_NE(HelpWindow::Current(), nullptr) << id;
        // The first command fixes the window; the other three must reuse it rather than open their
        // own.
        if (first == nullptr)
            first = HelpWindow::Current();
        EXPECT_EQ(HelpWindow::Current(), first) << id;
    }
    EXPECT_EQ(first->parentWidget(), app.MainFrame());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Справка: образец"));
    EXPECT_EQ(first->Home(), QUrl(QStringLiteral("qrc:/help/sample/absent.html")));
    EXPECT_TRUE(modal.Log().isEmpty());  // modeless: nothing went through the modal door
}

TEST(Shell, FixedPlacementIs800By700AtTheOriginWithoutMaximiseBox)
{
    ScriptedModal modal;
    CLabApp app(Sample(true));
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(frame->isMaximized());  // still shown maximised
    // Leaving the maximised state sends the frame a state change, and it refits itself at once and
    // again up to 500 ms later, as border widths become known. Hence the wait instead of a direct
    // check.
    frame->showNormal();
    // The whole window, caption and borders included, is 800 x 700 at the origin.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->frameGeometry() == QRect(0, 0, 800, 700); }, 2000))
        << frame->frameGeometry().width() << "x" << frame->frameGeometry().height();
    // Both limits equal the inner size, which is 800 x 700 less the frame's margins.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());  // no sizing
    EXPECT_EQ(frame->size(), frame->minimumSize());
}

// An area that holds the size leaves the origin at (0, 0), even when the area itself starts lower.
// Once either side is too big, the window moves to the area's corner and only the excess side is
// cut: 800 x 700 in 960 x 516 becomes 800 x 516.
TEST(Shell, FixedPlacementKeptWhereItFitsAndCutToTheWorkAreaElsewhere)
{
    const struct {
        QRect available;
        QRect placement;
    } cases[] = {
        {QRect(0, 0, 1280, 1024), QRect(0, 0, 800, 700)},
        {QRect(0, 27, 1280, 997), QRect(0, 0, 800, 700)},  // a panel above: the size still fits
        {QRect(0, 0, 800, 700), QRect(0, 0, 800, 700)},    // exactly
        {QRect(0, 0, 960, 516), QRect(0, 0, 800, 516)},    // 1920 x 1080 at 200 %, less a panel
        {QRect(0, 0, 640, 900), QRect(0, 0, 640, 700)},    // too narrow only
        {QRect(100, 30, 700, 600), QRect(100, 30, 700, 600)},
        {QRect(), QRect(0, 0, 800, 700)},  // no screen known
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedPlacement(QSize(800, 700), c.available), c.placement)
            << c.available.x() << "," << c.available.y() << " " << c.available.width() << "x" << c.available.height();
}

TEST(Shell, AToolbarThatCannotBeMadeStopsTheStart)
{
    // A message handler is a plain function pointer, so the lambda cannot capture and the list has
    // to be static; it is cleared in case the test runs again in one process.
    static QStringList traces;
    traces.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { traces << text; });
    LabProgram p = Sample(false);
    // A null strip makes AddToolBar return nullptr, so Create and then InitInstance fail.
    p.toolbar.strip = QImage();
    CLabApp app(std::move(p));
    EXPECT_FALSE(app.InitInstance());
    // Restored before the checks, as the handler is global to the process.
    qInstallMessageHandler(previous);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_TRUE(traces.contains(QStringLiteral("Failed to create toolbar\n")))
        << traces.join(QLatin1Char(';')).toStdString();
}

TEST(Shell, ToolbarPicturesAreDrawnAndDistinct)
{
    const std::vector<ButtonArt> all{ButtonArt::Exit,      ButtonArt::Demonstration, ButtonArt::Test,
                                     ButtonArt::FrameSize, ButtonArt::About,         ButtonArt::Help};
    // Unequal sides would reveal a width and height swapped; six pictures make 90 x 16.
    const QImage strip = ToolbarStrip(all, {15, 16});
    ASSERT_EQ(strip.size(), QSize(15 * 6, 16));
    std::vector<QImage> pictures;
    for (int i = 0; i < 6; ++i) {
        const QImage pic = strip.copy(i * 15, 0, 15, 16);
        int painted = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 15; ++x)
                painted += qAlpha(pic.pixel(x, y)) != 0;
        // More than 30 of the 240 pixels must be at least partly opaque, so a picture that failed
        // to load and stayed transparent is caught.
        EXPECT_GT(painted, 30) << i;
        for (const QImage& other : pictures)
            EXPECT_NE(pic, other) << i;
        pictures.push_back(pic);
    }
}

TEST(Shell, EachWorkHasItsOwnIconAtEveryDesktopSize)
{
    std::vector<QImage> icons;
    for (int lab = 1; lab <= 3; ++lab) {
        const QIcon icon = ProgramIcon(lab);
        for (int side : {16, 32, 48, 64, 128, 256})
            EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << lab << " " << side;
        const QImage image = icon.pixmap(32, 32).toImage();
        // The size is asserted first because the fixed pixel positions below depend on it.
        ASSERT_EQ(image.size(), QSize(32, 32)) << lab;
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 128)) << lab;
        EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 0)) << lab;  // the first cell of the medium
        for (const QImage& other : icons)
            EXPECT_NE(image, other) << lab;  // the number differs
        icons.push_back(image);
    }
}
