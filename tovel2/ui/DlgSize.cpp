#include "DlgSize.h"

#include "TestDialogs.h"
#include "tovel2/CoverMedium.h"

namespace tovel2 {

CDlgSize::CDlgSize(QWidget* parent) : platform::Dialog(tovel2::SizeTemplate(), parent) {}

void CDlgSize::DoDataExchange(platform::DataExchange& dx)
{
    // The columns are read and checked before the rows.
    dx.Text(tovel2::IDC_SIZE_COLS, m_nSizeCols);
    dx.MinMaxInt(m_nSizeCols, 1, CCoverMedium::kMaxCols);
    dx.Text(tovel2::IDC_SIZE_ROWS, m_nSizeRows);
    dx.MinMaxInt(m_nSizeRows, 1, CCoverMedium::kMaxRows);
}

}  // namespace tovel2
