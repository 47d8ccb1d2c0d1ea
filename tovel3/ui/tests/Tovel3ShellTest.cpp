/*
 * Checks the program's shell: its window, menus, toolbar, strings, help and start-up dialogs. Most
 * of this runs through the shared LabShell suite, instantiated with a single case that pairs the
 * Tovel3Program function with the values expected of it. Two further tests stand beside the suite.
 * One starts the whole program and reads a string through its frame, while the other builds the
 * introduction and about boxes straight from their templates, with no program started. Positions
 * there are given in dialog units and converted for the dialog at hand before they are compared.
 */
#include "Tovel3App.h"
#include "Tovel3Resources.h"
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/StartedLab.h"
#include "support/LabShellCase.h"
#include "support/ShellOutline.h"
#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform;
using namespace labshell::test;
using labshell::test::LabShell;
using namespace tovel3;

// The case is filled by position, so a value added, dropped or moved shifts the meaning of those
// after it. In the menu text "|" parts the top-level items, brackets hold a submenu and "-" is a
// separator; in the toolbar text "|" parts groups of command numbers. The table of numbered
// strings covers those same commands, plus 59392, which is not on the toolbar. The name function
// returns a constant, which works for one case only: GoogleTest needs unique names, so a second
// case would need its own.
INSTANTIATE_TEST_SUITE_P(Tovel3, LabShell,
                         ::testing::Values(labshell::test::LabShellCase{
                             "tovel3",
                             Tovel3Program,
                             "Параллельные системы. Лабораторная работа №3",
                             "tovel3",
                             true,  // the default, resizable frame
                             "Выход|Вид[Кнопки,-,Сохранить изображение...]|Демонстрация|Тестирование[Размер кадра "
                             "...,Начать тестирование]|Помощь[Справка,-,О программе ...]",
                             "57665 | 32774 | 32771 32773 | 57664 | 57667",
                             QSize(15, 16),
                             {{32771, "Начать тестирование"},
                              {32773, "Размер двоичного массива"},
                              {32774, " Демонстрация"},
                              {57664, "О программе"},
                              {57665, "Выход"},
                              {57667, "Справка"},
                              {59392, "Кнопки"}},
                             ID_HELP_FINDER,
                             ID_CONTEXT_HELP,
                             {
                                 "Лабораторная работа №3. Структуры распознавания",
                                 "Содержание",
                                 "1. Что моделирует программа",
                                 "2. Элемент среды и его правило",
                                 "3. Сигналы и их граничные значения",
                                 "4. Алгоритм и пример",
                                 "Пример",
                                 "5. Работа с программой",
                                 "Диалоги",
                                 "Ввод эталона с клавиатуры",
                                 "Окно «Координаты вхождений»",
                                 "6. Сообщения программы",
                                 "7. Контрольные вопросы",
                             },
                             {QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                             "Справка. Лабораторная работа №3: структуры распознавания",
                             "tovel3::CTovel3View",
                             {},
                             QSize(410, 238),
                             {
                                 {"Лабораторная работа №3", {159, 7, 89, 9}},
                                 {"\"Структуры распознавания\"", {144, 18, 120, 9}},
                                 {"Рекомендуется начать работу с просмотра демонстрационной модели матрицы (3 х 3) "
                                  "элемента.",
                                  {7, 132, 396, 15}},
                                 {"СОВЕТ ! !\tНе стоит смеятся над найденными ошибками и глюками программы.\n\t\tЛучше "
                                  "сообщите о них в файле c:\\tovel_err.txt.\n\t\tТам же можете писать благодарности.",
                                  {7, 185, 296, 28}},
                             },
                             QSize(333, 143),
                             {QStringLiteral("tovel3 Версия 1.0"),
                              QStringLiteral("Лабораторная работа №3\nСтруктуры распознавания"),
                              QStringLiteral("Разработчики: команда проекта")},
                             "ludra3.html",
                             "Демонстрация: структуры распознавания"}),
                         [](const auto&) { return std::string("tovel3"); });

TEST(Tovel3Shell, ItsStrings)
{
    labshell::test::StartedLab lab(Tovel3Program());
    // Must hold before Frame() is used below, so a failed start ends the test here.
    ASSERT_TRUE(lab.started);
    // The leading line break belongs to the stored string and has to match too.
    EXPECT_EQ(lab.Frame().Strings().Get(tovel3::IDS_ETALON_SIZE), QStringLiteral("\nРазмер эталона"));
}

// Its introduction's caption and OK, the test's line with a Latin "x", and the about box's OK.
TEST(Tovel3Shell, IntroductionAndAboutBoxes)
{
    // Built but not run, so the title, texts and geometry can be read without an answer being
    // scripted.
    labshell::CIntroDialog intro(tovel3::IntroTemplate());
    EXPECT_EQ(intro.windowTitle(), QStringLiteral("Параллельные системы"));
    // Asks for the item as a QPushButton, so an item of another class fails as well. It is an
    // ASSERT because the next line dereferences the item.
    ASSERT_NE(intro.Item<QPushButton>(IDOK), nullptr);
    // Du converts the template's dialog units to pixels for the dialog passed to it, so the
    // expected rectangle is not tied to one font size.
    EXPECT_EQ(intro.Item(IDOK)->geometry(), Du(intro, {160, 219, 89, 12}));
    // "х" of "(3 х 3)" is Cyrillic, "x" of "(m x n)" Latin.
    EXPECT_NE(
        LabelWithText(intro, QStringLiteral("2.Тестирование\nТестирование заданной матрицы (m x n) элементов ТОВЕЛ на "
                                            "правильность решения.\nОт студента требуется правильно задать "
                                            "настройки и ответить на контрольные вопросы преподавателя.")),
        nullptr);

    labshell::CAboutBox about(tovel3::AboutTemplate());
    // Converted with the about box itself rather than the introduction, because the conversion
    // belongs to the dialog that holds the button.
    EXPECT_EQ(about.Item(IDOK)->geometry(), Du(about, {276, 7, 50, 14}));
}
