/*
 * Checks the program's help guide, with F1 as its key, against the expected headings and window
 * title.
 */
#include "Tovel2App.h"
#include "support/LabHelp.h"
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
    // The helper returns its findings as text, so an empty result means that none were found, and
    // a failure prints them.
    EXPECT_EQ(labtest::LabHelpProblems(tovel2::Tovel2Program(), {QKeySequence(Qt::Key_F1)}, headings,
                                       QStringLiteral("Справка. Лабораторная работа №2: задача минимального покрытия")),
              "");
}
