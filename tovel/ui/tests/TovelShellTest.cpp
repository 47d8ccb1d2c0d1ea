/*
 * Runs the program inside the test process and checks its main window, menus, keys, scrolling,
 * demonstration process, information boxes and saved picture. Tests that need a window start the
 * application first and go on only if that succeeded, then work through its frame, command router
 * and view. A scripted modal takes the place of the user and logs boxes and beeps. Window sizes
 * are waited for, since the window system may apply them late. The introduction and about boxes
 * are built straight from their templates, with no application started.
 */
#include "TovelApp.h"
#include "TovelResources.h"
#include "TovelTestSupport.h"
#include "TovelView.h"
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/SavedPicture.h"
#include "support/StartedLab.h"

#include <QScrollArea>
#include <QScrollBar>
#include "support/ShellOutline.h"
#include "support/StandIn.h"
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using namespace shelltest;
using namespace tovel;
using standin::ProcessExists;
using standin::StandInFolder;

TEST(TovelShell, MainWindowMenusToolbarKeysAndPlacement)
{
    ScriptedModal modal;
    labshell::PrepareApplication(TovelProgram());
    labshell::CLabApp app(TovelProgram());
    // The main frame is dereferenced on the next line, so a failed start has to end the test here.
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Параллельные системы. Лабораторная работа №1"));
    EXPECT_NE(qobject_cast<CTovelView*>(app.View()), nullptr);
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("tovel"));

    // 800 x 700 at (0, 0), no maximise box, yet shown maximised.
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The normal placement can be measured only once the window has left the maximised state.
    frame.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry() == QRect(0, 0, 800, 700); }, 2000));

    EXPECT_EQ(MenuOutline(*frame.menuBar()),
              QStringLiteral(
                  "Выход|&Вид[&Кнопки,-,Сохранить изображение...]|Демонстрация|Тест|Помощь[Справка,-,О программе...]"));
    QToolBar* bar = frame.FindToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    // These are command numbers with bars between the groups: exit, then demonstration and test,
    // then about, as the tips below pair them.
    EXPECT_EQ(ToolbarOutline(*bar), QStringLiteral("57665 | 32771 32772 | 57664"));
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));
    const struct {
        int id;
        const char* tip;
    } tips[] = {{32771, "Демонстрация"}, {32772, "Тестирование"}, {57665, "Выход"}, {57664, "О программе"}};
    for (const auto& t : tips)
        EXPECT_EQ(frame.Commands().Action(t.id)->toolTip(), QString::fromUtf8(t.tip)) << t.id;

    EXPECT_EQ(KeyCommand(frame, QKeySequence(Qt::Key_F1)), ID_HELP);
    EXPECT_EQ(KeyCommand(frame, QKeySequence(Qt::SHIFT | Qt::Key_F1)), ID_CONTEXT_HELP);
}

TEST(TovelShell, LargestDrawingShowsInTheFixedWindowAndScrollsInASmallerOne)
{
    labtest::StartedLab lab(TovelProgram());
    ASSERT_TRUE(lab.started);
    labshell::CMainFrame& frame = lab.Frame();
    frame.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry() == QRect(0, 0, 800, 700); }, 2000));
    auto* area = frame.findChild<QScrollArea*>(QStringLiteral("viewScroller"));
    ASSERT_NE(area, nullptr);
    QWidget* view = lab.app.View();
    ASSERT_EQ(area->widget(), view);
    // Pixel 665 is the 666th from 0, and 15 more are left as a margin; with the height worked out
    // the same way the extent is 681 x 542.
    const QSize extent(666 + 15, 527 + 15);  // right bracket at x 665, feature digits down to y 526
    EXPECT_EQ(view->minimumSize(), extent);
    // Where it fits, the view is the whole client area, as without scrolling.
    QCoreApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // The view grows beyond its minimum size to fill the area when there is room.
    EXPECT_EQ(view->size(), area->size());
    EXPECT_EQ(area->geometry(), frame.centralWidget()->geometry());

    // A window too small for it (a dense screen) scrolls down to the feature line;
    // the frame's own checks of its restored size come first.
    QTest::qWait(600);
    // Smaller than 681 x 542 in both directions, so both scroll bars must appear.
    frame.setFixedSize(500, 320);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible(); }, 2000));
    // The view stops shrinking at its minimum size, and the scroll bars make up the difference.
    EXPECT_EQ(view->size(), extent);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    // With both bars at their maximum, the last pixel of the drawing, (680, 541), must land on the
    // last visible pixel; otherwise part of it could not be reached.
    const QPoint lastPixel = view->mapTo(area->viewport(), QPoint(extent.width() - 1, extent.height() - 1));
    EXPECT_EQ(lastPixel, QPoint(area->viewport()->width() - 1, area->viewport()->height() - 1));
}

TEST(TovelShell, DemonstrationRefusedWhileRunningAndEndedWithTheProgram)
{
    ScriptedModal modal;
    StandInFolder standIn({QStringLiteral("Ludra1")});
    // Kept outside the block because it is checked after the application is gone.
    pid_t pid = 0;
    {
        // Lives only in this block, so its destructor has run before the process is looked for
        // below.
        labshell::CLabApp app(TovelProgram());
        ASSERT_TRUE(app.InitInstance());
        CommandRouter& r = app.MainFrame()->Commands();
        r.Execute(tovel::ID_DEMONSTRATION);
        // The first start must be seen before the command is repeated, or the refusal would not be
        // tested against a running process.
        ASSERT_TRUE(standIn.WaitForStarts(1));
        r.Execute(tovel::ID_DEMONSTRATION);
        // The first start logs nothing; both entries come from the refused second command.
        EXPECT_EQ(modal.Log(), (QStringList{QStringLiteral("default beep"),
                                            QStringLiteral("message:  Демонстрация уже запущена .")}));
        pid = standIn.Pids()[0];
        r.Execute(ID_APP_EXIT);
    }
    EXPECT_FALSE(ProcessExists(pid));
    // Still one start in all, so the refused command launched no second process.
    EXPECT_EQ(standIn.Pids().size(), 1u);
}

TEST(TovelShell, IntroductionAndAboutBoxes)
{
    labshell::CIntroDialog intro(tovel::IntroTemplate());
    EXPECT_EQ(intro.size(), Du(intro, {0, 0, 410, 238}).size());
    const struct {
        const char* text;
        QRect du;
    } texts[] = {
        {"Лабораторная работа №1", {159, 7, 89, 9}},
        {"\"Перестраиваемая среда поиска\"", {144, 18, 120, 9}},
        {"2.Тестирование\nТестирование заданной матрицы ( n x m ) элементов ТОВЕЛ на правильность решения.\nОт "
         "студента "
         "требуется правильно задать настройки  и ответить на контрольные вопросы преподавателя.",
         {213, 80, 190, 49}},
        {"Рекомендуется начать работу с просмотра демонстрационной модели матрицы (4х 8) элементов.",
         {7, 132, 396, 15}},
        {"СОВЕТ ! !\tНе стоит смеяться над найденными ошибками и глюками программы.\n\t\tЛучше сообщите о них в файле "
         "c:\\tovel_err.txt.\n\t\tТам же можете писать благодарности.",
         {7, 185, 296, 28}},
    };
    // A missing label ends the test at once, since its geometry could not be read.
    for (const auto& t : texts) {
        QLabel* l = LabelWithText(intro, QString::fromUtf8(t.text));
        ASSERT_NE(l, nullptr) << t.text;
        EXPECT_EQ(l->geometry(), Du(intro, t.du)) << t.text;
    }

    labshell::CAboutBox about(tovel::AboutTemplate());
    EXPECT_EQ(about.size(), Du(about, {0, 0, 333, 143}).size());
    EXPECT_NE(LabelWithText(about, QStringLiteral("tovel Версия 1.0")), nullptr);
    EXPECT_NE(LabelWithText(
                  about, QStringLiteral("Лабораторная работа №1\n1)  Поиск минимума\n2)  Поиск ближайшего большего")),
              nullptr);
    // Only the beginning of this label is compared, so the rest of its text may change freely.
    bool supervisor = false;
    for (QLabel* l : about.findChildren<QLabel*>())
        supervisor = supervisor || l->text().startsWith(QStringLiteral("Руководитель:"));
    EXPECT_TRUE(supervisor);
}

TEST(TovelShell, MenuBarFromTheKeyboard) { labtest::ExpectToolbarToggledFromTheKeyboard(TovelProgram()); }

TEST(TovelShell, SavePictureWritesTheViewsScreenAsPng)
{
    labtest::StartedLab lab(TovelProgram());
    ASSERT_TRUE(lab.started);
    // Passing nullopt keeps the random feature on offer, and the correct signals bring no warning,
    // so the picture is saved with a finished test on the screen.
    tovel_test::RunTest(lab.modal, *qobject_cast<CTovelView*>(lab.app.View()), 4, 6, false, std::nullopt,
                        tovel_test::kCorrect);
    ExpectSavedPictureIsTheScreen(lab.app, lab.modal, QSize(1024, 768));
}
