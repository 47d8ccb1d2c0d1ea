#pragma once
#include "platform/Dialog.h"

namespace tovel3 {

// Dialog 134: whether the states of the medium's elements (the etalon) are set at
// random (0) or typed by hand (1).
class CSetInputData : public platform::Dialog {
    Q_OBJECT
public:
    explicit CSetInputData(QWidget* parent = nullptr);

    int m_nStateRadio = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnInitDialog() override;
};

}  // namespace tovel3
