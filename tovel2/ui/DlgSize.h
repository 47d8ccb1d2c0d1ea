#pragma once
#include "platform/Dialog.h"

namespace tovel2 {

// Dialog 136: the size of the matrix, columns x rows.
class CDlgSize : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgSize(QWidget* parent = nullptr);

    int m_nSizeCols = 15;
    int m_nSizeRows = 10;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel2
