#pragma once
#include "platform/Dialog.h"

namespace tovel {

// Dialog 136: the size n x m of the medium.
class CDlgSetSizeM : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgSetSizeM(QWidget* parent = nullptr);

    int m_nSizeRows = 32;
    int m_nSizeCols = 32;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel
