#include "CoverSettingsDialog.h"

#include "platform/Ids.h"
#include "platform/Modal.h"

using namespace platform;

namespace ludra2 {

namespace {

const DialogTemplate& SettingsTemplate()
{
    static const DialogTemplate t = [] {
        DialogTemplate d{0, QStringLiteral("Настройки"), QSize(176, 236), QStringLiteral("MS Sans Serif"), 8, {}};
        auto pair = [&d](int one, int x, int y) {
            d.controls.push_back(Ctl(ControlKind::RadioButton, one, QStringLiteral("1"), x, y, 24, 14, kGroup));
            d.controls.push_back(Ctl(ControlKind::RadioButton, one + 1, QStringLiteral("0"), x, y + 15, 24, 14));
        };
        d.controls.push_back(Ctl(ControlKind::Text, IDC_STATIC,
                                 QStringLiteral("Начальное состояние горизонтального вектора-маски"), 7, 7, 162, 18));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 7, 28, 67, 45));
        d.controls.push_back(Ctl(ControlKind::RightText, IDC_STATIC, QStringLiteral("|| MX ||"), 10, 48, 28, 11));
        pair(CoverSettingsDialog::kMaskOne, 43, 38);
        d.controls.push_back(
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("Значения граничных сигналов"), 7, 81, 162, 11));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 7, 95, 67, 45));
        d.controls.push_back(Ctl(ControlKind::CenteredText, IDC_STATIC, QStringLiteral("||φ₀||"), 11, 112, 28, 12));
        pair(CoverSettingsDialog::kPhi0One, 43, 105);
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 87, 95, 67, 45));
        d.controls.push_back(Ctl(ControlKind::CenteredText, IDC_STATIC, QStringLiteral("||ξ₀||"), 91, 112, 28, 12));
        pair(CoverSettingsDialog::kXi0One, 122, 105);
        d.controls.push_back(
            Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("Внутреннее состояние триггеров"), 7, 148, 162, 11));
        d.controls.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, {}, 7, 162, 67, 45));
        d.controls.push_back(Ctl(ControlKind::Text, IDC_STATIC, QStringLiteral("y"), 23, 178, 10, 10));
        pair(CoverSettingsDialog::kTrigOne, 43, 169);
        d.controls.push_back(Ctl(ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), 32, 215, 50, 14));
        d.controls.push_back(Ctl(ControlKind::Button, IDCANCEL, QStringLiteral("Отмена"), 94, 215, 50, 14));
        return d;
    }();
    return t;
}

}  // namespace

CoverSettingsDialog::CoverSettingsDialog(const CoverSettings& s, QWidget* parent)
    : Dialog(SettingsTemplate(), parent), m_nMask(1 - s.maskInit), m_nPhi0(1 - s.phi0), m_nXi0(1 - s.xi0),
      m_nTrig(1 - s.trigInit)
{
    // A caption with its close box only, as the laboratory program's dialog has.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

CoverSettings CoverSettingsDialog::Settings() const { return {1 - m_nMask, 1 - m_nPhi0, 1 - m_nXi0, 1 - m_nTrig}; }

void CoverSettingsDialog::DoDataExchange(DataExchange& dx)
{
    dx.Radio(kMaskOne, m_nMask);
    dx.Radio(kPhi0One, m_nPhi0);
    dx.Radio(kXi0One, m_nXi0);
    dx.Radio(kTrigOne, m_nTrig);
}

bool AskCoverSettings(CoverSettings& settings)
{
    CoverSettingsDialog dialog(settings, ModalParent());
    if (Modal::Run(dialog) != IDOK)
        return false;
    settings = dialog.Settings();
    return true;
}

}  // namespace ludra2
