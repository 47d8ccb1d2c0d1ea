#pragma once
#include "platform/Dialog.h"

namespace tovel3 {

// Dialog 133: the size of the etalon, at most the frame's size each way.
class CSizeEtalMass : public platform::Dialog {
    Q_OBJECT
public:
    explicit CSizeEtalMass(QWidget* parent = nullptr);

    // The caller sets all four before the dialog opens.
    int m_nMaxCols = 5;
    int m_nMaxRows = 5;
    int m_nSizeCols = 5;
    int m_nSizeRows = 5;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel3
