/*
 * Builds a dialog with one row for each size parameter and moves the numbers between its edit
 * fields and m_values. The template numbers the fields upward from kFirstFieldId and the data
 * exchange finds them by the same sum, so the two loops must keep the same order.
 */
#include "ludra/SizeDialog.h"
#include "platform/Ids.h"

namespace ludra {

namespace {

platform::DialogTemplate SizeTemplate(const std::vector<SizeParam>& params)
{
    using platform::ControlKind;
    using platform::Ctl;
    platform::DialogTemplate t;
    t.caption = QStringLiteral("Размер среды");
    t.fontPoints = 12;  // read from the back of a lecture room
    int y = 8;
    for (std::size_t k = 0; k < params.size(); ++k) {
        const SizeParam& p = params[k];
        t.controls.push_back(Ctl(ControlKind::RightText, -1, p.label, 7, y + 2, 96, 10));
        t.controls.push_back(Ctl(ControlKind::Edit, SizeDialog::kFirstFieldId + int(k), QString(), 108, y, 30, 12));
        t.controls.push_back(Ctl(ControlKind::Text, -1, QStringLiteral("от %1 до %2").arg(p.minimum).arg(p.maximum),
                                 144, y + 2, 60, 10));
        // Rows lie 18 units apart from y = 8: one parameter leaves y at 26, the buttons at 30 and
        // the height at 52.
        y += 18;
    }
    t.controls.push_back(Ctl(ControlKind::DefaultButton, platform::IDOK, QStringLiteral("ОК"), 46, y + 4, 54, 14));
    t.controls.push_back(Ctl(ControlKind::Button, platform::IDCANCEL, QStringLiteral("Отмена"), 108, y + 4, 54, 14));
    t.size = QSize(210, y + 26);
    return t;
}

}  // namespace

SizeDialog::SizeDialog(const std::vector<SizeParam>& params, QWidget* parent)
    : platform::Dialog(SizeTemplate(params), parent), m_params(params)
{
    // A caption with its close box only: a dialog has nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // One value for each parameter, in the same order, since DoDataExchange indexes both lists
    // with k.
    for (const SizeParam& p : m_params)
        m_values.push_back(p.value);
}

void SizeDialog::DoDataExchange(platform::DataExchange& dx)
{
    for (std::size_t k = 0; k < m_params.size(); ++k) {
        // The text is exchanged first, so that the range check sees the number just typed.
        dx.Text(kFirstFieldId + int(k), m_values[k]);
        dx.MinMaxInt(m_values[k], m_params[k].minimum, m_params[k].maximum);
    }
}

}  // namespace ludra
