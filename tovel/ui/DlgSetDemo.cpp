/*
 * Ties the pair of radio buttons to m_nStateRadio through the first button's id.
 */
#include "DlgSetDemo.h"

#include "TestDialogs.h"

namespace tovel {

CDlgSetDemo::CDlgSetDemo(QWidget* parent) : platform::Dialog(tovel::SetStatesTemplate(), parent) {}

void CDlgSetDemo::DoDataExchange(platform::DataExchange& dx) { dx.Radio(tovel::IDC_STATE_RANDOM, m_nStateRadio); }

}  // namespace tovel
