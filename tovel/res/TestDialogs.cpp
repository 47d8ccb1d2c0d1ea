/*
 * Builds the layouts of the four test dialogs as constant data that the dialog classes hand to
 * platform::Dialog. Each function makes its template on the first call and returns a reference to
 * that same object afterwards, so callers must not expect a fresh copy. The control ids tie a
 * layout to its dialog's data exchange, so an id changed on one side alone breaks the link. Three
 * layouts are plain lists; the boundary one is computed in a loop.
 */
#include "TestDialogs.h"

#include "platform/Ids.h"

namespace tovel {

using platform::ControlKind;
using platform::Ctl;
using platform::DialogTemplate;
using platform::IDC_STATIC;
using platform::IDOK;

namespace {

// QStringLiteral data: made at compile time, nothing runs before main.
const QString kTestCaption = QStringLiteral("Настройки тестирования");  // clazy:exclude=non-pod-global-static

}  // namespace

// The rows' edit stands before the columns' one, though CDlgSetSizeM reads the columns first: it
// names each field by id, not by place.
const DialogTemplate& SetSizeTemplate()
{
    static const DialogTemplate t{
        IDD_SET_SIZE, kTestCaption, QSize(147, 74), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Введите размер матрицы (n x m)"), 7, 7, 135, 40),
            Ctl(ControlKind::Edit, IDC_SIZE_ROWS, {}, 40, 23, 25, 12),
            Ctl(ControlKind::CenteredText, IDC_STATIC, QStringLiteral("x"), 69, 23, 8, 10),
            Ctl(ControlKind::Edit, IDC_SIZE_COLS, {}, 83, 22, 25, 12),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 47, 53, 50, 14),
        }};
    return t;
}

const DialogTemplate& SetStatesTemplate()
{
    // Only the first radio button carries kGroup, so the second belongs to the same group. Their
    // ids, 1012 and 1038, are not consecutive.
    static const DialogTemplate t{
        IDD_SET_STATES, kTestCaption, QSize(232, 55), QStringLiteral("MS Sans Serif"), 8,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("Состояние элементов среды"), 7, 7, 161, 41),
            Ctl(ControlKind::RadioButton, IDC_STATE_RANDOM, QStringLiteral("Случайная установка состояний"), 15, 17,
                125, 10, platform::kGroup),
            Ctl(ControlKind::RadioButton, IDC_STATE_MANUAL, QStringLiteral("Установить вручную"), 15, 31, 85, 10),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 175, 7, 50, 14),
        }};
    return t;
}

const DialogTemplate& FeatureTemplate()
{
    static const DialogTemplate t{
        IDD_FEATURE, QStringLiteral("Введите признак"), QSize(224, 53), QStringLiteral("Symbol"), 12,
        {
            Ctl(ControlKind::GroupBox, IDC_STATIC, QStringLiteral("α"), 3, 5, 218, 29),
            Ctl(ControlKind::Edit, IDC_FEATURE, {}, 7, 17, 209, 12),
            Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 88, 37, 45, 11),
        }};
    return t;
}

const DialogTemplate& BoundaryTemplate()
{
    // The lambda lets the loop fill the list before the const object exists.
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD_BOUNDARY, kTestCaption, QSize(100, 85), QStringLiteral("Symbol"), 11, {}};
        struct Group {
            const char* label;
            int x, y;     // group box
            int x0, x1, yb;  // its "0" and "1" buttons
        };
        // The order is the signal number that BoundaryButtonId takes, so rows must not be swapped.
        // The button heights are listed because their offset from the box varies: 15 - 7 = 8, but
        // 45 - 36 = 9.
        const Group groups[] = {{"φ(1)", 7, 7, 10, 25, 15},
                                {"φ(2)", 7, 36, 10, 25, 45},
                                {"φ(3)", 55, 7, 60, 75, 15},
                                {"ξ", 55, 36, 60, 75, 45}};
        for (int s = 0; s < 4; ++s) {
            const Group& g = groups[s];
            d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, QString::fromUtf8(g.label), g.x, g.y, 38, 25));
            // For ξ, s = 3 gives 1023 + 2 * 3 + 0 = 1029 here and 1030 for the "1" button.
            d.controls.push_back(Ctl(ControlKind::RadioButton, BoundaryButtonId(s, 0), QStringLiteral("0"), g.x0, g.yb,
                                     15, 10, platform::kGroup));
            d.controls.push_back(
                Ctl(ControlKind::RadioButton, BoundaryButtonId(s, 1), QStringLiteral("1"), g.x1, g.yb, 15, 10));
        }
        d.controls.push_back(Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 28, 67, 43, 11));
        return d;
    }();
    return t;
}

}  // namespace tovel
