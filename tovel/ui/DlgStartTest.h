#pragma once
#include "platform/Dialog.h"

namespace tovel {

// Dialog 135: the four boundary signals φ(1), φ(2), φ(3) and ξ.
class CDlgStartTest : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgStartTest(QWidget* parent = nullptr);

    // The index of the checked button of each pair, which is its digit.
    int m_nRadioJ1 = 0;
    int m_nRadioJ2 = 0;
    int m_nRadioJ3 = 0;
    int m_nRadioX = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel
