/*
 * Exchanges and range-checks the etalon's columns, then its rows, each from 1 to a maximum the
 * caller takes from the current frame.
 */
#include "SizeEtalMass.h"

#include "TestDialogs.h"

namespace tovel3 {

CSizeEtalMass::CSizeEtalMass(QWidget* parent) : platform::Dialog(tovel3::EtalonSizeTemplate(), parent) {}

void CSizeEtalMass::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(tovel3::IDC_SIZE_COLS, m_nSizeCols);
    dx.MinMaxInt(m_nSizeCols, 1, m_nMaxCols);
    dx.Text(tovel3::IDC_SIZE_ROWS, m_nSizeRows);
    dx.MinMaxInt(m_nSizeRows, 1, m_nMaxRows);
}

}  // namespace tovel3
