#pragma once
#include "platform/Dialog.h"

namespace tovel {

// Dialog 137: the feature α as a string of binary digits.
class CDlgInDData : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgInDData(QWidget* parent = nullptr);

    // 0 when every character is '0' or '1' (an empty text passes), -1 otherwise.
    static int IsBinary(const QString& text);

    QString m_strData;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnInitDialog() override;
};

}  // namespace tovel
