/*
 * Asks for sizes with one spin box per parameter and gives the numbers back in the order of the
 * parameters.
 */
#include "ludra/SizeDialog.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace ludra {

SizeDialog::SizeDialog(const std::vector<SizeParam>& params, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Размер среды"));
    auto* form = new QFormLayout(this);
    for (const SizeParam& p : params) {
        auto* box = new QSpinBox(this);
        // The range must come first: a new spin box allows 0 to 99, so a value of 150 would be cut
        // to 99.
        box->setRange(p.minimum, p.maximum);
        box->setValue(p.value);
        box->setToolTip(QStringLiteral("От %1 до %2").arg(p.minimum).arg(p.maximum));
        form->addRow(p.label, box);
        // The form's widgets belong to the dialog; this list only keeps their order for Values and
        // Field.
        m_fields.push_back(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

std::vector<int> SizeDialog::Values() const
{
    std::vector<int> values;
    for (const QSpinBox* box : m_fields)
        values.push_back(box->value());
    return values;
}

// An index outside the list gives null, so callers can probe without knowing the count.
QSpinBox* SizeDialog::Field(int index) const
{
    return index >= 0 && index < static_cast<int>(m_fields.size()) ? m_fields[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

}  // namespace ludra
