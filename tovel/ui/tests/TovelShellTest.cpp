/*
 * Runs the whole program and checks its window, scrolling, demonstration process and about box.
 * The shared LabShell suite gets its expected values from one large case, and the tests after it
 * cover what is particular to this program. Most of them start the application through StartedLab
 * and then reach the frame and the view from it. Window changes arrive through the event loop, so
 * sizes and scroll bars are waited for and not read at once.
 */
#include "TovelApp.h"
#include "TovelResources.h"
#include "TovelTestSupport.h"
#include "TovelView.h"
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/StartedLab.h"

#include <QScrollBar>
#include "support/LabShellCase.h"
#include "support/ShellOutline.h"
#include "support/StandIn.h"
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using namespace labshell::test;
using labshell::test::LabShell;
using namespace tovel;
using platform::test::ProcessExists;
using platform::test::StandInFolder;

// The fields are positional, so their order must match LabShellCase. In the menu outline | parts
// the top entries, square brackets hold a submenu and - is a separator.
INSTANTIATE_TEST_SUITE_P(
    Tovel, LabShell,
    ::testing::Values(labshell::test::LabShellCase{
        "tovel",
        TovelProgram,
        "Параллельные системы. Лабораторная работа №1",
        "tovel",
        false,
        "Выход|&Вид[&Кнопки,-,Сохранить изображение...]|Демонстрация|Тест|Помощь[Справка,-,О программе...]",
        "57665 | 32771 32772 | 57664",
        QSize(16, 16),
        {{32771, "Демонстрация"}, {32772, "Тестирование"}, {57665, "Выход"}, {57664, "О программе"}},
        ID_HELP,
        ID_CONTEXT_HELP,
        {
            "Лабораторная работа №1. Перестраиваемая среда поиска",
            "Содержание",
            "1. Что моделирует программа",
            "2. Элемент среды и его правило",
            "3. Сигналы и их граничные значения",
            "4. Алгоритм и пример",
            "Пример",
            "5. Работа с программой",
            "Тест: диалоги",
            "Ввод среды с клавиатуры",
            "6. Сообщения программы",
            "7. Контрольные вопросы",
        },
        {QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        "Справка. Лабораторная работа №1: перестраиваемая среда поиска",
        "tovel::CTovelView",
        [](StartedLab& lab) {
            // Runs a random 4 x 6 test with the generated feature kept, so that the view has a
            // drawing. The cast result is used unchecked, so the view must be a CTovelView.
            tovel::test::RunTest(lab.modal, *qobject_cast<CTovelView*>(lab.app.View()), 4, 6, false, std::nullopt,
                                 tovel::test::kCorrect);
        },
        QSize(410, 238),
        {
            {"Лабораторная работа №1", {159, 7, 89, 9}},
            {"\"Перестраиваемая среда поиска\"", {144, 18, 120, 9}},
            {"2.Тестирование\nТестирование заданной матрицы ( n x m ) элементов ТОВЕЛ на правильность решения.\nОт "
             "студента "
             "требуется правильно задать настройки  и ответить на контрольные вопросы преподавателя.",
             {213, 80, 190, 49}},
            {"Рекомендуется начать работу с просмотра демонстрационной модели матрицы (4х 8) элементов.",
             {7, 132, 396, 15}},
            {"СОВЕТ ! !\tНе стоит смеяться над найденными ошибками и глюками программы.\n\t\tЛучше сообщите о них в "
             "файле "
             "c:\\tovel_err.txt.\n\t\tТам же можете писать благодарности.",
             {7, 185, 296, 28}},
        },
        QSize(333, 143),
        {QStringLiteral("tovel Версия 1.0"),
         QStringLiteral("Лабораторная работа №1\n1)  Поиск минимума\n2)  Поиск ближайшего большего")},
        "ludra1.html",
        "Демонстрация к лабораторной работе №1"}),
    [](const auto&) { return std::string("tovel"); });

TEST(TovelShell, RestoredToAFixedPlacement)
{
    labshell::test::StartedLab lab(TovelProgram());
    ASSERT_TRUE(lab.started);
    labshell::CMainFrame& frame = lab.Frame();
    // 800 x 700 at (0, 0), no maximise box, yet shown maximised.
    EXPECT_TRUE(frame.isMaximized());
    // Leaving the maximised state shows the placement kept underneath; frameGeometry() includes
    // the title bar and borders.
    frame.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry() == QRect(0, 0, 800, 700); }, 2000));
}

TEST(TovelShell, LargestDrawingShowsInTheFixedWindowAndScrollsInASmallerOne)
{
    labshell::test::StartedLab lab(TovelProgram());
    ASSERT_TRUE(lab.started);
    labshell::CMainFrame& frame = lab.Frame();
    frame.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry() == QRect(0, 0, 800, 700); }, 2000));
    auto* view = qobject_cast<labshell::CEntryView*>(lab.app.View());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(frame.centralWidget(), view);
    // The last pixel is one less than the size, so 665 gives 666 and 526 gives 527; with 15 added
    // to both the extent is 681 x 542.
    const QSize extent(666 + 15, 527 + 15);  // right bracket at x 665, feature digits down to y 526
    EXPECT_EQ(view->TotalSize(), extent);
    // Where it fits, the view is the whole client area, as without scrolling.
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->HorizontalBar()->isVisible());
    EXPECT_FALSE(view->VerticalBar()->isVisible());
    EXPECT_EQ(view->ClientRect(), view->rect());

    // A window too small for it (a dense screen) scrolls down to the feature line;
    // the frame's own checks of its restored size come first.
    QTest::qWait(600);
    // 500 x 320 is less than the extent both ways, so both bars must appear.
    frame.setFixedSize(500, 320);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view->VerticalBar()->isVisible() && view->HorizontalBar()->isVisible(); }, 2000));
    view->VerticalBar()->setValue(view->VerticalBar()->maximum());
    view->HorizontalBar()->setValue(view->HorizontalBar()->maximum());
    const QRect client = view->ClientRect();
    // Scroll position plus client size less one is the last visible pixel. With a client 480 wide
    // the bar would end at 201, and 201 + 479 = 680, the last column of the extent.
    const QPoint lastPixel = view->ScrollPosition() + QPoint(client.width() - 1, client.height() - 1);
    EXPECT_EQ(lastPixel, QPoint(extent.width() - 1, extent.height() - 1));
}

TEST(TovelShell, DemonstrationRefusedWhileRunningAndEndedWithTheProgram)
{
    // Declared before the application, so it outlives it and still answers whatever comes up while
    // the program closes.
    ScriptedModal modal;
    StandInFolder standIn({QStringLiteral("Ludra1")});
    pid_t pid = 0;
    {
        // The inner block destroys the application before the process is checked.
        labshell::CLabApp app(TovelProgram());
        ASSERT_TRUE(app.InitInstance());
        CommandRouter& r = app.MainFrame()->Commands();
        r.Execute(tovel::ID_DEMONSTRATION);
        ASSERT_TRUE(standIn.WaitForStarts(1));
        // The first process is still running, so this must only beep and show the message; the
        // count of one start at the end confirms that no second one was made.
        r.Execute(tovel::ID_DEMONSTRATION);
        EXPECT_EQ(modal.Log(), (QStringList{QStringLiteral("default beep"),
                                            QStringLiteral("message:  Демонстрация уже запущена .")}));
        // Taken while the demonstration runs, since the check after the block needs the number of
        // a process that should be gone by then.
        pid = standIn.Pids()[0];
        r.Execute(ID_APP_EXIT);
    }
    EXPECT_FALSE(ProcessExists(pid));
    EXPECT_EQ(standIn.Pids().size(), 1u);
}

// The about box names the supervisor, whatever the line says after the colon.
TEST(TovelShell, AboutBoxNamesTheSupervisor)
{
    labshell::CAboutBox about(tovel::AboutTemplate());
    bool supervisor = false;
    // One label that starts with the word is enough, wherever it stands in the box.
    for (QLabel* l : about.findChildren<QLabel*>())
        supervisor = supervisor || l->text().startsWith(QStringLiteral("Руководитель:"));
    EXPECT_TRUE(supervisor);
}
