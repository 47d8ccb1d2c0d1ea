#include "DlgSize.h"

#include "TestDialogs.h"
#include "tovel2/CoverMedium.h"

#include <QLineEdit>

CDlgSize::CDlgSize(QWidget* parent) : platform::Dialog(tovel2::SizeTemplate(), parent) {}

void CDlgSize::DoDataExchange(platform::DataExchange& dx)
{
    // The columns are read and checked before the rows.
    dx.Text(tovel2::IDC_SIZE_COLS, m_nSizeCols);
    dx.MinMaxInt(m_nSizeCols, 1, CCoverMedium::kMaxCols);
    dx.Text(tovel2::IDC_SIZE_ROWS, m_nSizeRows);
    dx.MinMaxInt(m_nSizeRows, 1, CCoverMedium::kMaxRows);
}

void CDlgSize::OnInitDialog()
{
    // The columns field takes the focus first; its value is selected, as a dialog
    // does for an edit it focuses, so typing replaces it.
    if (auto* cols = Item<QLineEdit>(tovel2::IDC_SIZE_COLS))
        cols->selectAll();
}
