/*
 * Describes the opening dialog as data: title lines, a summary, two text blocks side by side,
 * full-width notes and a single OK button. ShellProgram puts the returned value into the program's
 * intro field. The function keeps no state and builds a new template on each call.
 */
#include "Tovel2Resources.h"
#include "platform/Ids.h"

namespace tovel2 {

using platform::ControlKind;

platform::DialogTemplate IntroTemplate()
{
    // The two part descriptions are columns of width 190: the left runs from 7 to 197, the right
    // from 213 to 403. The full-width notes also end at 403 (7 + 396), so a change of the dialog's
    // width 410 means moving these edges together. A newline inside a text starts a new line, and
    // the rectangle must be tall enough for them.
    return {130,
            QStringLiteral("Параллельные системы"),
            {410, 234},
            QStringLiteral("MS Sans Serif"),
            8,
            {
                {ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), {160, 204, 89, 12}},
                {ControlKind::CenteredText, platform::IDC_STATIC, QStringLiteral("Лабораторная работа №2"), {159, 7, 89, 9}},
                {ControlKind::CenteredText, platform::IDC_STATIC, QStringLiteral("\"Задача минимального покрытия\""), {144, 18, 120, 9}},
                {ControlKind::CenteredText, platform::IDC_STATIC,
                 QStringLiteral("Программа имитирует работу однородной вычислительной среды\n"
                                "и реализует алгоритм поиска минимального покрытия."),
                 {68, 36, 274, 25}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("Работа состоит из двух частей:"), {7, 65, 180, 10}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("1. Демонстрационная.\nПредлагается посмотреть последовательность формирования результата на уровне элементов ТОВЕЛ."),
                 {7, 80, 190, 46}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("2.Тестирование\nТестирование заданной матрицы (m x n) элементов ТОВЕЛ на правильность решения.\n"
                                "От студента требуется правильно задать настройки и ответить на контрольные вопросы преподавателя."),
                 {213, 80, 190, 46}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("Рекомендуется начать работу с просмотра демонстрационной модели матрицы (7 х 5) элементов."),
                 {7, 132, 396, 11}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("ВНИМАНИЕ !!!\nХотя в программе и имеется небольшая справка по теме работы,\n"
                                "СОВЕТУЕМ РАЗБИРАТЬСЯ ПО МЕТОДИЧКЕ"),
                 {7, 148, 396, 28}},
            }};
}

}  // namespace tovel2
