/*
 * Describes four dialogs as data: each control's kind, id, caption, rectangle and style flags.
 * Each accessor keeps its template in a function-local static, so it is built on the first call
 * and the returned reference stays valid until program exit. The two size dialogs go through one
 * helper; the other two list their own controls. The dialog classes hand these templates to
 * platform::Dialog and then find their controls by the same ids, so an id changed on one side
 * breaks the other.
 */
#include "TestDialogs.h"

#include "platform/Ids.h"

namespace tovel3 {

using platform::ControlKind;
using platform::Ctl;
using platform::DialogTemplate;
using platform::IDC_STATIC;
using platform::IDCANCEL;
using platform::IDOK;

namespace {

// The two size dialogs share one layout.
DialogTemplate SizeTemplate(int id, const QString& caption, const QString& group, const QString& cancel)
{
    // Only the dialog id and three captions vary. The edits carry kNumber but no range; the limits
    // are applied in each dialog class's DoDataExchange. The group box spans x 7 to 169 of the 176
    // width, leaving a margin of 7 on both sides.
    return DialogTemplate{
        id, caption, QSize(176, 81), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, group, 7, 7, 162, 44),
            Ctl(ControlKind::Edit, IDC_SIZE_ROWS, {}, 33, 21, 46, 15, platform::kNumber),
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("строки"), 33, 38, 46, 8),
            Ctl(ControlKind::CenteredText, IDC_STATIC, QStringLiteral("x"), 83, 24, 8, 8),
            Ctl(ControlKind::Edit, IDC_SIZE_COLS, {}, 95, 21, 46, 15, platform::kNumber),
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("столбцы"), 95, 38, 46, 8),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("Да"), 32, 60, 50, 14),
            Ctl(ControlKind::Button, IDCANCEL, cancel, 93, 60, 50, 14),
        }};
}

}  // namespace

const DialogTemplate& FrameSizeTemplate()
{
    static const DialogTemplate t = SizeTemplate(IDD_FRAME_SIZE, QStringLiteral("Размер кадра"),
                                                 QStringLiteral("Введите размер кадра (N x M)"),
                                                 QStringLiteral("Отменить"));
    return t;
}

const DialogTemplate& EtalonSizeTemplate()
{
    static const DialogTemplate t = SizeTemplate(IDD_ETALON_SIZE, QStringLiteral("Размер эталона"),
                                                 QStringLiteral("Введите размер эталона (N x M)"),
                                                 QStringLiteral("Отмена"));
    return t;
}

const DialogTemplate& SettingsTemplate()
{
    // Only the first radio button carries kGroup, so the second belongs to the same group.
    // CSetInputData exchanges the group through the first button's id and gets an index, 0 for
    // random and 1 for manual, so the order of these two entries matters.
    static const DialogTemplate t{
        IDD_SETTINGS, QStringLiteral("Настройки тестирования"), QSize(246, 55), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Состояние элементов среды"), 7, 7, 169, 41),
            Ctl(ControlKind::RadioButton, IDC_STATE_RANDOM, QStringLiteral("Случайная установка состояний"), 15, 16,
                128, 13, platform::kGroup),
            Ctl(ControlKind::RadioButton, IDC_STATE_MANUAL, QStringLiteral("Установить вручную"), 15, 28, 128, 13),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("Да"), 189, 7, 50, 14),
            Ctl(ControlKind::Button, IDCANCEL, QStringLiteral("Отменить"), 189, 25, 50, 14),
        }};
    return t;
}

const DialogTemplate& KoorTemplate()
{
    // IDOK is the closing button; the other three have ids of their own that CKoorDialog connects
    // to handlers, so the dialog stays open after a click. The edit and the two id-bearing texts
    // start empty and are filled by DoDataExchange. The gap between the second group box, which
    // ends at y 34 + 22 = 56, and the hint at y 64 holds the etched line that the constructor adds
    // at y 60.
    static const DialogTemplate t{
        IDD_KOOR, QStringLiteral("Координаты вхождений"), QSize(228, 95), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("Закрыть"), 166, 7, 55, 14),
            Ctl(ControlKind::Edit, IDC_OCCURRENCES, {}, 7, 7, 49, 81, platform::kMultiline | platform::kReadOnly),
            Ctl(ControlKind::Button, IDC_CURRENT, QStringLiteral("Текущие"), 166, 29, 55, 14),
            Ctl(ControlKind::Button, IDC_SELECT_ALL, QStringLiteral("Выделить все"), 166, 51, 55, 14),
            Ctl(ControlKind::Button, IDC_CLEAR_ALL, QStringLiteral("Очистить все"), 166, 74, 55, 14),
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Текущие координаты"), 69, 7, 86, 22),
            Ctl(ControlKind::Text, IDC_CURRENT_TEXT, {}, 77, 16, 65, 9),
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Всего вхождений"), 69, 34, 86, 22),
            Ctl(ControlKind::Text, IDC_TOTAL_TEXT, {}, 77, 43, 65, 9),
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("Выберите строку\nи нажмите кнопку \n\"Текущее\""), 69,
                64, 75, 24),
        }};
    return t;
}

}  // namespace tovel3
