#pragma once
#include "platform/Dialog.h"

namespace tovel2 {

// Dialog 132: the four settings of the medium, ||MX||, φ0, ξ0 and y.
class CDlgSetDataTest : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgSetDataTest(QWidget* parent = nullptr);

    // The index of the checked button of each pair; "1" comes first, so the
    // setting is 1 - index.
    int m_nRadioMX = 0;
    int m_nRadioPhi0 = 0;
    int m_nRadioXi0 = 0;
    int m_nRadioY = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel2
