#pragma once
#include "platform/Dialog.h"

namespace morvek2 {

// The about box (dialog 100): texts, the emblem and OK.
class CAboutDlg : public platform::Dialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};

}  // namespace morvek2
