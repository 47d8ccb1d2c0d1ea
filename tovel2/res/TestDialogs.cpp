/*
 * Holds the layouts of the dialogs that the test command opens in turn. Each function builds its
 * template once, in a static local, and returns a reference that stays valid until the program
 * exits. The dialog classes pass these templates to their base class and then reach the controls
 * by the ids given here. A radio group starts at a button with kGroup, and the order of its
 * buttons gives the index that data exchange works with.
 */
#include "TestDialogs.h"

#include "platform/Ids.h"

namespace tovel2 {

using platform::ControlKind;
using platform::Ctl;
using platform::DialogTemplate;
using platform::IDC_STATIC;
using platform::IDOK;

const DialogTemplate& SizeTemplate()
{
    // Both edits are empty here; the opening values 15 and 10 come from the members of CDlgSize.
    // The field before the x holds the columns and the one after it the rows.
    static const DialogTemplate t{
        IDD_SIZE, QStringLiteral("Настройки тестирования"), QSize(147, 82), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Введите размер матрицы (m x n)"), 7, 7, 135, 41),
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("(число столбцов  х  число строк)"), 19, 15, 113, 9),
            Ctl(ControlKind::Edit, IDC_SIZE_COLS, {}, 38, 27, 25, 12),
            Ctl(ControlKind::CenteredText, IDC_STATIC, QStringLiteral("x"), 70, 29, 8, 10),
            Ctl(ControlKind::Edit, IDC_SIZE_ROWS, {}, 83, 27, 25, 12),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 47, 55, 50, 14),
        }};
    return t;
}

const DialogTemplate& SetTestTemplate()
{
    // Only the first button carries kGroup. A second kGroup would split the two choices into
    // separate groups, and the index read from IDC_STATE_RANDOM would no longer cover both.
    static const DialogTemplate t{
        IDD_SET_TEST, QStringLiteral("Настройки демонстрации"), QSize(232, 55), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Состояние элементов среды"), 7, 7, 161, 41),
            Ctl(ControlKind::RadioButton, IDC_STATE_RANDOM, QStringLiteral("Случайная установка состояний"), 15, 17,
                125, 10, platform::kGroup),
            Ctl(ControlKind::RadioButton, IDC_STATE_MANUAL, QStringLiteral("Установить вручную"), 15, 31, 85, 10),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 175, 7, 50, 14),
        }};
    return t;
}

const DialogTemplate& SetDataTestTemplate()
{
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD_SET_DATA_TEST, QStringLiteral("Настройки"), QSize(253, 236),
                         QStringLiteral("MS Sans Serif"), 8, {}};
        // Adds a group of two buttons at column x. The "1" button goes first and so has index 0,
        // which InputSettings turns into the setting 1 - 0 = 1. Listing "0" first would invert the
        // settings.
        auto pair = [&d](int one, int zero, int x, int y1, int y2) {
            d.controls.push_back(Ctl(ControlKind::RadioButton, one, QStringLiteral("1"), x, y1, 24, 14, platform::kGroup));
            d.controls.push_back(Ctl(ControlKind::RadioButton, zero, QStringLiteral("0"), x, y2, 24, 14));
        };
        d.controls.push_back(Ctl(ControlKind::Text, IDC_STATIC,
                                 QStringLiteral("Начальное состояние горизонтального вектора-маски"), 7, 7, 155, 18));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 7, 28, 67, 45));
        d.controls.push_back(Ctl(ControlKind::RightText, IDC_STATIC, QStringLiteral("|| MX ||"), 13, 48, 23, 11));
        pair(IDC_MX_1, IDC_MX_0, 43, 38, 53);
        d.controls.push_back(
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("Значения граничных сигналов"), 7, 81, 155, 11));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 7, 95, 67, 45));
        // The labels are written in Greek letters in place of the two small pictures.
        d.controls.push_back(Ctl(ControlKind::CenteredText, IDC_PHI0_LABEL, QStringLiteral("||φ₀||"), 13, 109, 24, 20));
        pair(IDC_PHI0_1, IDC_PHI0_0, 43, 105, 120);
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 87, 95, 67, 45));
        d.controls.push_back(Ctl(ControlKind::CenteredText, IDC_XI0_LABEL, QStringLiteral("||ξ₀||"), 93, 108, 23, 20));
        pair(IDC_XI0_1, IDC_XI0_0, 122, 105, 120);
        d.controls.push_back(
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("Внутреннее состояние триггеров"), 7, 148, 155, 11));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 7, 162, 67, 45));
        d.controls.push_back(Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("y"), 23, 178, 10, 8));
        pair(IDC_Y_1, IDC_Y_0, 43, 169, 183);
        // Only reserves the drawing's rectangle; the CDlgSetDataTest constructor replaces this
        // empty text with a label of the same geometry.
        d.controls.push_back(Ctl(ControlKind::Text, IDC_DRAWING, {}, 169, 25, 77, 204));
        d.controls.push_back(Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 101, 215, 50, 14));
        return d;
    }();
    return t;
}

}  // namespace tovel2
