/*
 * Describes the about box as plain data: resource number, caption, size, font, and a list of
 * controls with their texts and rectangles.
 */
#include "TovelResources.h"
#include "platform/Ids.h"

namespace tovel {

using platform::ControlKind;

platform::DialogTemplate AboutTemplate()
{
    // Each rectangle is left, top, width and height. The OK button ends at 276 + 50 = 326, 7 short
    // of the dialog's width of 333, and the widest texts end there too, so a change of width means
    // moving the button and resizing those texts.
    return {100,
            QStringLiteral("Параллельные системы"),
            {333, 143},
            QStringLiteral("MS Sans Serif"),
            8,
            {
                {ControlKind::Icon, platform::IDC_STATIC, {}, {7, 7, 20, 20}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("tovel Версия 1.0"), {47, 7, 119, 8}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("Учебная лаборатория, 2000 - 2001"),
                 {47, 18, 163, 8}},
                {ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), {276, 7, 50, 14}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("Однородные вычислительные среды\nПерестраиваемая среда поиска"), {7, 34, 157, 27}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("Лабораторная работа №1\n1)  Поиск минимума\n2)  Поиск ближайшего большего"), {170, 34, 157, 27}},
                {ControlKind::Text, platform::IDC_STATIC,
                 QStringLiteral("Руководитель: преподаватель курса \"Параллельные системы\""),
                 {7, 71, 319, 19}},
                {ControlKind::Text, platform::IDC_STATIC, QStringLiteral("Разработчики: команда проекта"), {7, 101, 319, 20}},
            }};
}

}  // namespace tovel
