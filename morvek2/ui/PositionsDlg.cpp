/*
 * Exchanges the X and Y arrays with their edits, which the caller fills beforehand and reads back
 * after OK.
 */
#include "PositionsDlg.h"

#include "MultiObjectTemplates.h"

namespace morvek2 {

CPositionsDlg::CPositionsDlg(QWidget* parent) : platform::Dialog(PositionsTemplate(), parent) {}

void CPositionsDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (int n = 0; n < kMaxLocalizations; ++n)
        dx.Text(PositionXId(n), m_nX[n]);
    for (int n = 0; n < kMaxLocalizations; ++n)
        dx.Text(PositionYId(n), m_nY[n]);
}

void CPositionsDlg::OnInitDialog()
{
    // Each coordinate is judged alone: a point of (-1, 7) has its X edit disabled and its Y edit
    // enabled.
    for (int n = 0; n < kMaxLocalizations; ++n) {
        if (QWidget* x = Item(PositionXId(n)))
            x->setEnabled(m_nX[n] != -1);
        if (QWidget* y = Item(PositionYId(n)))
            y->setEnabled(m_nY[n] != -1);
    }
}

}  // namespace morvek2
