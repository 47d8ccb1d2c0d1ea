#pragma once
#include <QString>

#include "morvek2/engine/ProcessorState.h"
#include "platform/Dialog.h"

namespace morvek2 {

// Dialog 154: one row per catalogue object with the localizations found.
// Both buttons only close it.
class CRecognizedTableDlg : public platform::Dialog {
    Q_OBJECT
public:
    explicit CRecognizedTableDlg(QWidget* parent = nullptr);

    int m_nObjects = 0;
    QString m_strNames[morvek2::kMaxObjects];
    morvek2::Localization m_recognized[morvek2::kMaxObjects][morvek2::kMaxLocalizations] = {};

protected:
    void OnInitDialog() override;
};

}  // namespace morvek2
