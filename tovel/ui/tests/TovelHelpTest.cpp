#include "TovelApp.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/HelpCheck.h"
#include <gtest/gtest.h>

TEST(TovelHelp, ReferenceF1AndShiftF1OpenTheGuide)
{
    const QStringList headings{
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
    };
    platform::ScriptedModal modal;
    labshell::CLabApp app(TovelProgram());
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();
    EXPECT_EQ(helpcheck::HelpOpeningProblems(
                  frame, [&] { return frame.Commands().Execute(platform::ID_HELP_FINDER); },
                  {QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)}, headings,
                  QStringLiteral("Справка. Лабораторная работа №1: перестраиваемая среда поиска")),
              "");
    EXPECT_TRUE(modal.Log().isEmpty());  // modeless: nothing went through the modal door
}
