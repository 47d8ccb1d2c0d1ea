/*
 * Hands both help keys, the headings of the guide and its window title to a shared check and
 * expects it to report no problem.
 */
#include "TovelApp.h"
#include "support/LabHelp.h"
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
    // The check returns its findings as text, so an empty string is a pass and a failure prints
    // them.
    EXPECT_EQ(labtest::LabHelpProblems(tovel::TovelProgram(),
                                       {QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)}, headings,
                                       QStringLiteral("Справка. Лабораторная работа №1: перестраиваемая среда поиска")),
              "");
}
