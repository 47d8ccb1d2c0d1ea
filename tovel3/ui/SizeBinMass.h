#pragma once
#include "platform/Dialog.h"

namespace tovel3 {

// Dialog 132: the size of the frame (the binary array), 1 to 32 each way.
class CSizeBinMass : public platform::Dialog {
    Q_OBJECT
public:
    explicit CSizeBinMass(QWidget* parent = nullptr);

    int m_nSizeCols = 32;
    int m_nSizeRows = 32;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel3
