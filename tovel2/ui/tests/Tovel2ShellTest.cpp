/*
 * Checks the program as a whole window rather than its algorithm. The first part hands this lab's
 * titles, menus, commands, help headings and dialog texts to the shared LabShell suite as one
 * case. The tests after it cover what is particular to this lab: the demonstration command does
 * nothing while a matrix is being typed, and the introduction and about boxes have their own
 * layout.
 */
#include "Tovel2App.h"
#include "Tovel2Resources.h"
#include "Tovel2TestSupport.h"
#include "Tovel2View.h"
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/StartedLab.h"
#include "support/LabShellCase.h"
#include "support/ShellOutline.h"
#include "support/StandIn.h"
#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform;
using namespace labshell::test;
using labshell::test::LabShell;
using namespace tovel2;
using platform::test::StandInFolder;

// The values fill LabShellCase by position, so one that is added, dropped or moved shifts the
// meaning of those after it.
INSTANTIATE_TEST_SUITE_P(
    Tovel2, LabShell,
    ::testing::Values(labshell::test::LabShellCase{
        "tovel2",
        Tovel2Program,
        "Параллельные системы. Лабораторная работа №2",
        "tovel2",
        true,
        "Выход|&Вид[&Кнопки,-,Сохранить изображение...]|Демонстрация|Тест|Помощь[Справка,-,О программе...]",
        "57665 | 32771 32772 | 57664",
        QSize(16, 16),
        {{32771, "Демонстрация"}, {32772, "Тестирование"}, {57665, "Выход"}, {57664, "О программе..."}},
        ID_HELP,
        0,
        {
            "Лабораторная работа №2. Задача минимального покрытия",
            "Содержание",
            "1. Что моделирует программа",
            "2. Элемент среды и его правило",
            "3. Сигналы, настройки и их значения",
            "4. Алгоритм и пример",
            "Пример",
            "5. Работа с программой",
            "Тест: диалоги",
            "Ввод матрицы с клавиатуры",
            "6. Сообщения программы",
            "7. Контрольные вопросы",
        },
        {QKeySequence(Qt::Key_F1)},
        "Справка. Лабораторная работа №2: задача минимального покрытия",
        "tovel2::CTovel2View",
        [](StartedLab& lab) {
            // Runs a random 4x6 test with the correct settings through the started lab's own
            // scripted modal, which gives the view a matrix to show.
            tovel2::test::RunTest(lab.modal, *qobject_cast<CTovel2View*>(lab.app.View()), 4, 6, false,
                                  tovel2::test::kCorrect);
        },
        QSize(410, 234),
        {
            {"Лабораторная работа №2", {159, 7, 89, 9}},
            {"\"Задача минимального покрытия\"", {144, 18, 120, 9}},
            {"Рекомендуется начать работу с просмотра демонстрационной модели матрицы (7 х 5) элементов.",
             {7, 132, 396, 11}},
            {"ВНИМАНИЕ !!!\nХотя в программе и имеется небольшая справка по теме работы,\nСОВЕТУЕМ РАЗБИРАТЬСЯ ПО "
             "МЕТОДИЧКЕ",
             {7, 148, 396, 28}},
        },
        QSize(333, 126),
        {QStringLiteral("Лабораторная работа №2\nПоиск минимального покрытия")},
        "ludra2.html",
        "Демонстрация: задача минимального покрытия"}),
    [](const auto&) { return std::string("tovel2"); });

TEST(Tovel2Shell, DemonstrationIsIgnoredDuringKeyboardEntry)
{
    ScriptedModal modal;
    StandInFolder standIn({QStringLiteral("Ludra2")});
    labshell::CLabApp app(Tovel2Program());
    ASSERT_TRUE(app.InitInstance());
    auto& view = static_cast<CTovel2View&>(*app.View());
    // The flag is set directly, which puts the view in entry mode without going through the
    // dialogs.
    view.m_bEntryMode = 1;
    app.MainFrame()->Commands().Execute(tovel2::ID_DEMONSTRATION);
    EXPECT_FALSE(app.Demo().m_processInfo.Started());
    // The same command must work once the flag is cleared; otherwise the first check would also
    // pass with a command that never starts anything.
    view.m_bEntryMode = 0;
    app.MainFrame()->Commands().Execute(tovel2::ID_DEMONSTRATION);
    EXPECT_TRUE(standIn.WaitForStarts(1));
}

// Its introduction's OK sits higher than the others', and no advice line; its about box
// centres the work's name.
TEST(Tovel2Shell, IntroductionAndAboutBoxes)
{
    labshell::CIntroDialog intro(tovel2::IntroTemplate());
    // Du works out the expected rectangle from the dialog itself, so the figures are the
    // template's and not screen pixels.
    EXPECT_EQ(intro.Item(IDOK)->geometry(), Du(intro, {160, 204, 89, 12}));
    // Only the beginning of each label is compared, so the warning paragraph, which has a similar
    // word on a later line, does not count.
    for (QLabel* l : intro.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().startsWith(QStringLiteral("СОВЕТ")));

    labshell::CAboutBox about(tovel2::AboutTemplate());
    QLabel* work = LabelWithText(about, QStringLiteral("Лабораторная работа №2\nПоиск минимального покрытия"));
    // Stops the test if no label has this text, since work is dereferenced below.
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->geometry(), Du(about, {180, 34, 146, 22}));
    // alignment() is a set of flags; the mask tests horizontal centring and leaves the vertical
    // flags open.
    EXPECT_TRUE(work->alignment() & Qt::AlignHCenter);
}
