#include "Tovel3App.h"
#include "labshell/LabApp.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/HelpCheck.h"
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QStringList kHeadings{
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
};

}  // namespace

TEST(Tovel3Help, ReferenceF1AndShiftF1OpenTheGuide)
{
    ScriptedModal modal;
    labshell::CLabApp app(Tovel3Program());
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();

    ASSERT_TRUE(frame.Commands().Execute(ID_HELP_FINDER));
    EXPECT_EQ(helpcheck::OpenGuideProblems(kHeadings), "");
    EXPECT_EQ(HelpWindow::Current()->windowTitle(),
              QStringLiteral("Справка. Лабораторная работа №3: структуры распознавания"));
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)}) {
        helpcheck::CloseHelp();
        ASSERT_EQ(HelpWindow::Current(), nullptr);
        helpcheck::PressKey(frame, key);
        EXPECT_EQ(helpcheck::OpenGuideProblems(kHeadings), "") << key.toString().toStdString();
    }
    EXPECT_TRUE(modal.Log().isEmpty());
}
