#include "SetInputData.h"

#include "TestDialogs.h"

#include <QRadioButton>

namespace tovel3 {

CSetInputData::CSetInputData(QWidget* parent) : platform::Dialog(tovel3::SettingsTemplate(), parent) {}

void CSetInputData::DoDataExchange(platform::DataExchange& dx) { dx.Radio(tovel3::IDC_STATE_RANDOM, m_nStateRadio); }

void CSetInputData::OnInitDialog()
{
    // The dialog always opens on the random choice.
    if (auto* random = Item<QRadioButton>(tovel3::IDC_STATE_RANDOM))
        random->setChecked(true);
}

}  // namespace tovel3
