/*
 * Builds the introduction dialog as a list of controls with fixed texts and places; the caller
 * gets a fresh copy on each call.
 */
#include "TovelResources.h"
#include "platform/Ids.h"

namespace tovel {

using platform::ControlKind;

// Strings that stand side by side inside one QStringLiteral are joined by the compiler into one
// text, so the line breaks of the source do not show and a new line needs its own \n.
platform::DialogTemplate IntroTemplate()
{
    // The layout leaves 7 units at the edges of the 410 by 238 area: the wide texts run from 7 to
    // 403, and the two part descriptions share that width, 7 to 197 and 213 to 403. From the top
    // the blocks follow closely, the last text ending at 185 + 28 = 213 and the button starting at
    // 219, so a longer text needs a taller rectangle and the blocks below it moved down.
    return {130,
            QStringLiteral("Параллельные системы"),
            {410, 238},
            QStringLiteral("MS Sans Serif"),
            8,
            {
                {ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), {160, 219, 89, 12}},
                {ControlKind::CenteredText, platform::IDC_STATIC, QStringLiteral("Лабораторная работа №1"), {159, 7, 89, 9}},
                {ControlKind::CenteredText, platform::IDC_STATIC, QStringLiteral("\"Перестраиваемая среда поиска\""), {144, 18, 120, 9}},
                {ControlKind::CenteredText, platform::IDC_STATIC,
                 QStringLiteral("Программа имитирует работу однородной вычислительной среды\n"
                                "и реализует два алгоритма перестраиваемой среды поиска:\n"
                                "поиск минимума и поиск ближайшего большего."),
                 {7, 36, 396, 25}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("Работа состоит из двух частей:"), {7, 65, 180, 10}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("1. Демонстрационная.\nПредлагается посмотреть последовательность формирования результата на уровне элементов ТОВЕЛ."),
                 {7, 80, 190, 49}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("2.Тестирование\nТестирование заданной матрицы ( n x m ) элементов ТОВЕЛ на правильность решения.\n"
                                "От студента требуется правильно задать настройки  и ответить на контрольные вопросы преподавателя."),
                 {213, 80, 190, 49}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("Рекомендуется начать работу с просмотра демонстрационной модели матрицы (4х 8) элементов."),
                 {7, 132, 396, 15}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("ВНИМАНИЕ !!!\nХотя в программе имеется небольшая справка по теме работы - не стоит обольщаться.\n"
                                "ЛУЧШЕ ОДИН РАЗ ПРОЧИТАТЬ МЕТОДИЧКУ, ЧЕМ ПОРТИТЬ ГЛАЗА, РАЗГЛЯДЫВАЯ ТО ЖЕ САМОЕ НА ЭКРАНЕ"),
                 {7, 148, 396, 35}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("СОВЕТ ! !\tНе стоит смеяться над найденными ошибками и глюками программы.\n"
                                "\t\tЛучше сообщите о них в файле c:\\tovel_err.txt.\n\t\tТам же можете писать благодарности."),
                 {7, 185, 296, 28}},
            }};
}

}  // namespace tovel
