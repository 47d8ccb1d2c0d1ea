#pragma once
#include "platform/Dialog.h"

namespace morvek2 {

// "Расстановка контрольных точек" (dialog 136): fifteen check boxes exchanged as one
// mask, bit k - 1 for step k.
class CCheckpointDlg : public platform::Dialog {
    Q_OBJECT
public:
    explicit CCheckpointDlg(unsigned mask, QWidget* parent = nullptr);

    unsigned Mask() const { return m_nMask; }

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void CheckAll(bool checked);
    void WidenTextsBelowTheButtons();

    unsigned m_nMask;
};

}  // namespace morvek2
