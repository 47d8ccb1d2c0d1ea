/*
 * Ties four radio pairs to their members; each pair is named by its "0" button, so the checked
 * index equals the digit.
 */
#include "DlgStartTest.h"

#include "TestDialogs.h"

namespace tovel {

CDlgStartTest::CDlgStartTest(QWidget* parent) : platform::Dialog(tovel::BoundaryTemplate(), parent) {}

void CDlgStartTest::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(tovel::BoundaryButtonId(0, 0), m_nRadioJ1);
    dx.Radio(tovel::BoundaryButtonId(1, 0), m_nRadioJ2);
    dx.Radio(tovel::BoundaryButtonId(2, 0), m_nRadioJ3);
    dx.Radio(tovel::BoundaryButtonId(3, 0), m_nRadioX);
}

}  // namespace tovel
