#pragma once
#include "platform/Dialog.h"

namespace tovel2 {

// Dialog 131: random states or states typed by hand.
class CDlgSetTest : public platform::Dialog {
    Q_OBJECT
public:
    explicit CDlgSetTest(QWidget* parent = nullptr);

    int m_nStateRadio = 0;  // 0 random, 1 by hand

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace tovel2
