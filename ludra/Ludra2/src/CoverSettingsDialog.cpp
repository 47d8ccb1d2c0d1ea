/*
 * Lets the user choose the four 0 or 1 settings of the medium in a modal dialog. AskCoverSettings
 * builds the dialog from the caller's settings, and the constructor turns each value into the
 * index of a radio button. DoDataExchange carries these indices between the members and the
 * buttons, and Settings turns them back into values, which reach the caller only on OK.
 */
#include "CoverSettingsDialog.h"

#include "platform/Ids.h"
#include "platform/Modal.h"

using namespace platform;

namespace ludra2 {

namespace {

// Built at the first call and then shared by later dialogs, so it must hold nothing that depends
// on the current settings.
const DialogTemplate& SettingsTemplate()
{
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.caption = QStringLiteral("Настройки");
        d.fontPoints = 12;  // read from the back of a lecture room, as Ludra1's
        d.size = QSize(236, 132);
        d.controls.push_back(Ctl(ControlKind::Text, IDC_STATIC,
                                 QStringLiteral("Начальные состояния и граничные сигналы, как их задаёт студент в "
                                                "тесте лабораторной работы. При неверных демонстрация покажет, что "
                                                "делает среда."),
                                 7, 7, 222, 20));
        // Each setting a pair "1", "0" side by side, in the laboratory program's order.
        const struct {
            const char* label;
            int one;
            int x, y;
        } groups[] = {{"||MX|| — вектор-маска", CoverSettingsDialog::kMaskOne, 7, 32},
                      {"y — триггеры T", CoverSettingsDialog::kTrigOne, 122, 32},
                      {"||φ₀|| — слева в строки", CoverSettingsDialog::kPhi0One, 7, 62},
                      {"||ξ₀|| — сверху в столбцы", CoverSettingsDialog::kXi0One, 122, 62}};
        // The "0" button takes the identifier after its "1" button, 1102 after 1101, so the
        // constants must stay two apart. Only the first of a pair carries kGroup, which marks
        // where each pair begins.
        for (const auto& g : groups) {
            d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, QString::fromUtf8(g.label), g.x, g.y, 107, 26));
            d.controls.push_back(
                Ctl(ControlKind::RadioButton, g.one, QStringLiteral("1"), g.x + 12, g.y + 11, 30, 10, kGroup));
            d.controls.push_back(
                Ctl(ControlKind::RadioButton, g.one + 1, QStringLiteral("0"), g.x + 52, g.y + 11, 30, 10));
        }
        d.controls.push_back(Ctl(ControlKind::Text, IDC_STATIC,
                                 QStringLiteral("Верные: ||MX|| = 1, y = 0, ||φ₀|| = 0, ||ξ₀|| = 0."), 7, 94, 222, 10));
        d.controls.push_back(
            Ctl(ControlKind::Button, CoverSettingsDialog::kCorrectId, QStringLiteral("Верные"), 7, 110, 54, 14));
        d.controls.push_back(Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("ОК"), 115, 110, 54, 14));
        d.controls.push_back(Ctl(ControlKind::Button, IDCANCEL, QStringLiteral("Отмена"), 175, 110, 54, 14));
        return d;
    }();
    return t;
}

}  // namespace

// The "1" button comes first, so a setting of 1 becomes index 0 and a setting of 0 becomes index
// 1. Only 0 and 1 give an index that has a button.
CoverSettingsDialog::CoverSettingsDialog(const CoverSettings& s, QWidget* parent)
    : Dialog(SettingsTemplate(), parent), m_nMask(1 - s.maskInit), m_nPhi0(1 - s.phi0), m_nXi0(1 - s.xi0),
      m_nTrig(1 - s.trigInit)
{
    // A caption with its close box only, as the laboratory program's dialog has.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    OnClicked(kCorrectId, [this] {
        // Default-constructed settings are the correct ones. UpdateData(false) then shows them on
        // the buttons, and the dialog stays open for OK or Cancel.
        const CoverSettings correct;
        m_nMask = 1 - correct.maskInit;
        m_nPhi0 = 1 - correct.phi0;
        m_nXi0 = 1 - correct.xi0;
        m_nTrig = 1 - correct.trigInit;
        UpdateData(false);
    });
}

// The values are given by position, in the order mask, φ0, xi0 and trigger. They come from the
// members, so they are as fresh as the last data exchange.
CoverSettings CoverSettingsDialog::Settings() const { return {1 - m_nMask, 1 - m_nPhi0, 1 - m_nXi0, 1 - m_nTrig}; }

void CoverSettingsDialog::DoDataExchange(DataExchange& dx)
{
    // Each call names the first button of a pair, from which the index is counted.
    dx.Radio(kMaskOne, m_nMask);
    dx.Radio(kPhi0One, m_nPhi0);
    dx.Radio(kXi0One, m_nXi0);
    dx.Radio(kTrigOne, m_nTrig);
}

bool AskCoverSettings(CoverSettings& settings)
{
    CoverSettingsDialog dialog(settings, ModalParent());
    // Any other way out leaves the caller's settings untouched. OK gives true even when nothing
    // was changed.
    if (Modal::Run(dialog) != IDOK)
        return false;
    settings = dialog.Settings();
    return true;
}

}  // namespace ludra2
