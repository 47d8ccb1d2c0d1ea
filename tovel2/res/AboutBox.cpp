/*
 * Describes the about box as data: a number, a caption, a size, a font and a list of controls.
 * ShellProgram keeps the returned value in the program's about field.
 */
#include "Tovel2Resources.h"
#include "platform/Ids.h"

namespace tovel2 {

using platform::ControlKind;

platform::DialogTemplate AboutTemplate()
{
    // Rectangles are x, y, width, height, not two corners: the OK button starts at 276 and is 50
    // wide, so it ends at 326, 7 short of the width 333. The static items share IDC_STATIC and
    // cannot be told apart by id.
    return {100,
            QStringLiteral("Параллельные системы"),
            {333, 126},
            QStringLiteral("MS Sans Serif"),
            8,
            {
                {ControlKind::Icon, platform::IDC_STATIC, {}, {7, 7, 20, 20}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("tovel2 Версия 1.0"), {47, 7, 119, 8}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("Учебная лаборатория, 2000 - 2001"),
                 {47, 18, 163, 8}},
                {ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), {276, 7, 50, 14}},
                {ControlKind::CenteredText, platform::IDC_STATIC, QStringLiteral("Однородные вычислительные среды"),
                 {7, 34, 163, 22}},
                {ControlKind::CenteredText, platform::IDC_STATIC,
                 QStringLiteral("Лабораторная работа №2\nПоиск минимального покрытия"), {180, 34, 146, 22}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("Идея: преподаватель курса \"Параллельные системы\", автор лабораторного практикума"),
                 {7, 65, 319, 22}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("Разработчики: команда проекта"), {7, 96, 319, 20}},
            }};
}

}  // namespace tovel2
