#include "SizeBinMass.h"

#include "TestDialogs.h"
#include "tovel3/RecognitionMedium.h"

namespace tovel3 {

CSizeBinMass::CSizeBinMass(QWidget* parent) : platform::Dialog(tovel3::FrameSizeTemplate(), parent) {}

void CSizeBinMass::DoDataExchange(platform::DataExchange& dx)
{
    // The columns are read and checked before the rows.
    dx.Text(tovel3::IDC_SIZE_COLS, m_nSizeCols);
    dx.MinMaxInt(m_nSizeCols, 1, CRecognitionMedium::kMaxSize);
    dx.Text(tovel3::IDC_SIZE_ROWS, m_nSizeRows);
    dx.MinMaxInt(m_nSizeRows, 1, CRecognitionMedium::kMaxSize);
}

}  // namespace tovel3
