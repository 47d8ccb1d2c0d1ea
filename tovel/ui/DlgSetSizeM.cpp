#include "DlgSetSizeM.h"

#include "TestDialogs.h"
#include "tovel/SearchMedium.h"

namespace tovel {

CDlgSetSizeM::CDlgSetSizeM(QWidget* parent) : platform::Dialog(tovel::SetSizeTemplate(), parent) {}

void CDlgSetSizeM::DoDataExchange(platform::DataExchange& dx)
{
    // The columns are read and checked before the rows.
    dx.Text(tovel::IDC_SIZE_COLS, m_nSizeCols);
    dx.MinMaxInt(m_nSizeCols, 1, CSearchMedium::kMaxCols);
    dx.Text(tovel::IDC_SIZE_ROWS, m_nSizeRows);
    dx.MinMaxInt(m_nSizeRows, 1, CSearchMedium::kMaxRows);
}

}  // namespace tovel
