#include "Tovel2App.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/HelpCheck.h"
#include <gtest/gtest.h>

TEST(Tovel2Help, ReferenceAndF1OpenTheGuide)
{
    const QStringList headings{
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
    };
    platform::ScriptedModal modal;
    labshell::CLabApp app(Tovel2Program());
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();
    EXPECT_EQ(helpcheck::HelpOpeningProblems(
                  frame, [&] { return frame.Commands().Execute(platform::ID_HELP_FINDER); }, {QKeySequence(Qt::Key_F1)},
                  headings, QStringLiteral("Справка. Лабораторная работа №2: задача минимального покрытия")),
              "");
    EXPECT_TRUE(modal.Log().isEmpty());
}
