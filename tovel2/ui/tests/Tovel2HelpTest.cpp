#include "Tovel2App.h"
#include "labshell/LabApp.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/HelpCheck.h"
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QStringList kHeadings{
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

}  // namespace

TEST(Tovel2Help, ReferenceAndF1OpenTheGuide)
{
    ScriptedModal modal;
    labshell::CLabApp app(Tovel2Program());
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();

    ASSERT_TRUE(frame.Commands().Execute(ID_HELP_FINDER));
    EXPECT_EQ(helpcheck::OpenGuideProblems(kHeadings), "");
    EXPECT_EQ(HelpWindow::Current()->windowTitle(),
              QStringLiteral("Справка. Лабораторная работа №2: задача минимального покрытия"));
    helpcheck::CloseHelp();
    ASSERT_EQ(HelpWindow::Current(), nullptr);
    helpcheck::PressKey(frame, QKeySequence(Qt::Key_F1));
    EXPECT_EQ(helpcheck::OpenGuideProblems(kHeadings), "");
    EXPECT_TRUE(modal.Log().isEmpty());
}
