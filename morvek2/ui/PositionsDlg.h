#pragma once
#include "morvek2/engine/ProcessorState.h"
#include "platform/Dialog.h"

namespace morvek2 {

// Dialog 153: the five positions of one object as typed integers. An edit
// whose value is -1 (a point not in use) is disabled.
class CPositionsDlg : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPositionsDlg(QWidget* parent = nullptr);

    int m_nX[morvek2::kMaxLocalizations] = {};
    int m_nY[morvek2::kMaxLocalizations] = {};

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnInitDialog() override;
};

}  // namespace morvek2
