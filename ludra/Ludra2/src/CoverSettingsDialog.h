#pragma once

#include "ludra2/CoverDemoData.h"
#include "platform/Dialog.h"

namespace ludra2 {

// "Настройки": the four settings the laboratory's test asks of the student, each a
// pair of buttons "1" and "0" as in the laboratory program's dialog, and "Верные"
// to set them all right again.
class CoverSettingsDialog : public platform::Dialog {
    Q_OBJECT
public:
    explicit CoverSettingsDialog(const CoverSettings& settings, QWidget* parent = nullptr);

    CoverSettings Settings() const;

    // The radio buttons of the pairs, "1" first: the setting is 1 - index.
    static constexpr int kMaskOne = 1101, kPhi0One = 1103, kXi0One = 1105, kTrigOne = 1107;
    static constexpr int kCorrectId = 1110;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    int m_nMask;
    int m_nPhi0;
    int m_nXi0;
    int m_nTrig;
};

// Shows the dialog through the modal door; true with the settings chosen on OK.
bool AskCoverSettings(CoverSettings& settings);

}  // namespace ludra2
