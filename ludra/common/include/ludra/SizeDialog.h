#pragma once
#include "ludra/DemoContent.h"
#include <QDialog>
#include <vector>

class QSpinBox;

namespace ludra {

// "Размер среды": one spin box per size the demo offers, each kept within its bounds.
class SizeDialog : public QDialog {
    Q_OBJECT
public:
    SizeDialog(const std::vector<SizeParam>& params, QWidget* parent = nullptr);
    std::vector<int> Values() const;
    QSpinBox* Field(int index) const;

private:
    std::vector<QSpinBox*> m_fields;
};

}  // namespace ludra
