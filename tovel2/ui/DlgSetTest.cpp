/*
 * Ties the radio group starting at IDC_STATE_RANDOM to m_nStateRadio, which InputStates reads
 * after OK.
 */
#include "DlgSetTest.h"

#include "TestDialogs.h"

namespace tovel2 {

CDlgSetTest::CDlgSetTest(QWidget* parent) : platform::Dialog(tovel2::SetTestTemplate(), parent) {}

void CDlgSetTest::DoDataExchange(platform::DataExchange& dx) { dx.Radio(tovel2::IDC_STATE_RANDOM, m_nStateRadio); }

}  // namespace tovel2
