/*
 * Builds the settings dialog from a template made in code and keeps its four radio pairs in step
 * with m_boundary. The template numbers the buttons two per signal from kFirstButtonId, and
 * DoDataExchange binds the same numbers to the fields, so the order of the groups and the order of
 * the exchange must agree. The caller reads the outcome through Value().
 */
#include "BoundaryDialog.h"
#include "platform/Ids.h"

namespace ludra1 {

namespace {

platform::DialogTemplate BoundaryTemplate()
{
    using platform::ControlKind;
    using platform::Ctl;
    platform::DialogTemplate d;
    d.caption = QStringLiteral("Настройки");
    d.fontPoints = 12;  // read from the back of a lecture room
    d.size = QSize(236, 132);
    d.controls.push_back(Ctl(ControlKind::Text, -1,
                             QStringLiteral("Граничные сигналы, как их задаёт студент в тесте лабораторной работы. "
                                            "При неверных демонстрация покажет, что делает среда."),
                             7, 7, 222, 20));
    const struct {
        const char* label;
        int x, y;
    } groups[] = {{"φ(1) — слева в строку", 7, 32},
                  {"φ(2) — слева в строку", 7, 62},
                  {"φ(3) — слева в строку", 122, 32},
                  {"ξ — сверху в столбец", 122, 62}};
    for (int s = 0; s < 4; ++s) {
        const auto& g = groups[s];
        d.controls.push_back(Ctl(ControlKind::GroupBox, -1, QString::fromUtf8(g.label), g.x, g.y, 107, 26));
        // For s = 2 the pair gets ids 1104 and 1105. The four pairs end at 1107, below kCorrectId
        // at 1110. Only the "0" button carries kGroup, which starts a new pair.
        d.controls.push_back(Ctl(ControlKind::RadioButton, BoundaryDialog::kFirstButtonId + 2 * s, QStringLiteral("0"),
                                 g.x + 12, g.y + 11, 30, 10, platform::kGroup));
        d.controls.push_back(Ctl(ControlKind::RadioButton, BoundaryDialog::kFirstButtonId + 2 * s + 1,
                                 QStringLiteral("1"), g.x + 52, g.y + 11, 30, 10));
    }
    d.controls.push_back(
        Ctl(ControlKind::Text, -1, QStringLiteral("Верные: φ(1) = 0, φ(2) = 0, φ(3) = 1, ξ = 1."), 7, 94, 222, 10));
    d.controls.push_back(
        Ctl(ControlKind::Button, BoundaryDialog::kCorrectId, QStringLiteral("Верные"), 7, 110, 54, 14));
    d.controls.push_back(Ctl(ControlKind::DefaultButton, platform::IDOK, QStringLiteral("ОК"), 115, 110, 54, 14));
    d.controls.push_back(Ctl(ControlKind::Button, platform::IDCANCEL, QStringLiteral("Отмена"), 175, 110, 54, 14));
    return d;
}

}  // namespace

BoundaryDialog::BoundaryDialog(const Boundary& boundary, QWidget* parent)
    : platform::Dialog(BoundaryTemplate(), parent), m_boundary(boundary)
{
    // A caption with its close box only, as the demonstrations' other dialogs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    OnClicked(kCorrectId, [this] {
        // The member is reset first and then written out to the buttons; without UpdateData(false)
        // they would go on showing the old choice.
        m_boundary = Boundary{};
        UpdateData(false);
    });
}

void BoundaryDialog::DoDataExchange(platform::DataExchange& dx)
{
    // Each id is the "0" button of a pair, so the position of the checked button, 0 or 1, is the
    // signal's value itself.
    dx.Radio(kFirstButtonId, m_boundary.phi1);
    dx.Radio(kFirstButtonId + 2, m_boundary.phi2);
    dx.Radio(kFirstButtonId + 4, m_boundary.phi3);
    dx.Radio(kFirstButtonId + 6, m_boundary.xi);
}

}  // namespace ludra1
