/*
 * Describes the three dialogs of multi-object work as data: control kinds, ids, texts and
 * rectangles. Two are written out as literal lists, while the positions dialog is filled by a loop
 * because its rows differ only by index. Each function builds its template on the first call and
 * returns a reference to that same constant object afterwards, so callers share it and need not
 * free it.
 */
#include "MultiObjectTemplates.h"

#include "platform/Ids.h"

namespace morvek2 {

using platform::ControlKind;
using platform::Ctl;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

// QStringLiteral data: made at compile time, nothing runs before main.
const QString kObjectsLabel = QStringLiteral("Таблица объектов");                  // clazy:exclude=non-pod-global-static
const QString kPositionsLabel = QStringLiteral("Координаты локализаций объектов");  // clazy:exclude=non-pod-global-static

}  // namespace

const DialogTemplate& SourceTableTemplate()
{
    // The list spans 7 to 358 of the width 365, and the button row 239 to 253 of the height 260,
    // which leaves a margin of 7 at the right and below; a new size has to move these together.
    static const DialogTemplate t{
        IDD_SOURCE_TABLE, QStringLiteral("Ввод исходных данных для таблицы объектов"), QSize(365, 260),
        QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::ListView, IDC_SOURCE_LIST, {}, 7, 17, 351, 215),
            Ctl(ControlKind::Button, IDC_PLACE_AT_NODES, QStringLiteral("Расставить по узлам"), 7, 239, 85, 14),
            Ctl(ControlKind::Button, IDC_CONTROL_COORDINATES, QStringLiteral("Контроль координат"), 99, 239, 85, 14),
            Ctl(ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), 251, 239, 50, 14),
            Ctl(ControlKind::Button, platform::IDCANCEL, QStringLiteral("Cancel"), 308, 239, 50, 14),
            Ctl(ControlKind::Button, IDC_TABLE_UNUSED_BUTTON, {}, 190, 239, 20, 14, platform::kHidden),
            Ctl(ControlKind::Text, IDC_STATIC, kObjectsLabel, 7, 7, 64, 8),
            Ctl(ControlKind::Text, IDC_STATIC, kPositionsLabel, 148, 7, 122, 8),
        }};
    return t;
}

const DialogTemplate& PositionsTemplate()
{
    // The lambda runs once, on the first call, so the static can stay const although its controls
    // are added step by step.
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD_POSITIONS, QStringLiteral("Dialog"), QSize(253, 116), QStringLiteral("MS Sans Serif"), 8,
                         {}};
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Координата Х"), 7, 7, 104, 102));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Координата Y"), 117, 7, 72, 102));
        // Five rows is the limit of the ids: x edits take 1126 to 1130 and y edits start at 1131,
        // so a sixth x edit would share its id with the first y edit.
        for (int n = 0; n < 5; ++n) {
            // Rows start at 22, 39, 56, 73 and 90; the last edit ends at 102, inside the group
            // boxes, which end at 109.
            const int y = 22 + 17 * n;
            d.controls.push_back(
                Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("Позиция %1").arg(n + 1), 14, y + 2, 40, 8));
            d.controls.push_back(Ctl(ControlKind::Edit, PositionXId(n), {}, 58, y, 46, 12));
            d.controls.push_back(Ctl(ControlKind::Edit, PositionYId(n), {}, 126, y, 56, 12));
        }
        d.controls.push_back(Ctl(ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), 196, 12, 50, 14));
        d.controls.push_back(Ctl(ControlKind::Button, platform::IDCANCEL, QStringLiteral("Cancel"), 196, 30, 50, 14));
        return d;
    }();
    return t;
}

const DialogTemplate& RecognizedTableTemplate()
{
    static const DialogTemplate t{
        IDD_RECOGNIZED_TABLE, QStringLiteral("Вывод данных"), QSize(365, 242), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::ListView, IDC_RECOGNIZED_LIST, {}, 7, 17, 351, 199),
            Ctl(ControlKind::DefaultButton, platform::IDOK, QStringLiteral("OK"), 108, 221, 50, 14),
            Ctl(ControlKind::Button, platform::IDCANCEL, QStringLiteral("Cancel"), 180, 221, 50, 14),
            Ctl(ControlKind::Text, IDC_STATIC, kObjectsLabel, 7, 7, 64, 8),
            Ctl(ControlKind::Text, IDC_STATIC, kPositionsLabel, 148, 7, 122, 8),
            Ctl(ControlKind::Button, IDC_TABLE_UNUSED_BUTTON, {}, 300, 221, 20, 14, platform::kHidden),
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("1"), 280, 7, 8, 8, platform::kHidden),
        }};
    return t;
}

}  // namespace morvek2
