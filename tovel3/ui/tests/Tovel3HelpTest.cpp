/*
 * Checks the program's guide through a shared helper, which gets the program, the two help keys,
 * the expected headings and the window title and returns the problems it found as text.
 */
#include "Tovel3App.h"
#include "support/LabHelp.h"
#include <gtest/gtest.h>

TEST(Tovel3Help, ReferenceF1AndShiftF1OpenTheGuide)
{
    const QStringList headings{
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
    // Comparing with an empty text, not a flag, makes a failure print the problems themselves.
    EXPECT_EQ(labtest::LabHelpProblems(tovel3::Tovel3Program(),
                                       {QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)}, headings,
                                       QStringLiteral("Справка. Лабораторная работа №3: структуры распознавания")),
              "");
}
