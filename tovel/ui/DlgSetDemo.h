#pragma once
#include "platform/Dialog.h"

namespace tovel {

// Dialog 131: random states or states typed by hand.
class CDlgSetDemo : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgSetDemo(QWidget* parent = nullptr);

    int m_nStateRadio = 0;  // 0 random, 1 by hand

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel
