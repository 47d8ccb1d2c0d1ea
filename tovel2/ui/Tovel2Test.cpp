// The test command: size, states and settings dialogs in turn.
#include "Tovel2View.h"

#include "DlgSetDataTest.h"
#include "DlgSetTest.h"
#include "DlgSize.h"

#include "platform/CrtRand.h"
#include "platform/Ids.h"
#include "platform/Modal.h"

namespace tovel2 {

// Asks for size, states and settings in turn; a cancelled dialog gives -1 and ends the command
// there. The run is counted only after all three are confirmed, and nothing starts while a matrix
// is being typed.
void CTovel2View::OnTest()
{
    if (m_bEntryMode)
        return;
    m_medium.ClearCounters();
    InputSize(m_nSizeM, m_nSizeN);
    if (m_nSizeM == -1 || m_nSizeN == -1)
        return;
    InputStates(m_nMode);
    if (m_nMode == -1)
        return;
    InputSettings(m_medium.m_nMaskInit, m_medium.m_nPhi0, m_medium.m_nXi0, m_medium.m_nTrigInit);
    if (m_medium.m_nMaskInit == -1 || m_medium.m_nPhi0 == -1 || m_medium.m_nXi0 == -1 || m_medium.m_nTrigInit == -1)
        return;

    ++m_nRuns;
    // Rows go first here, while m_nSizeM holds the columns: a choice of 15 x 10 becomes
    // SetSize(10, 15).
    m_medium.SetSize(m_nSizeN, m_nSizeM);
    if (m_nMode == 1) {
        // The digits come later through OnChar, so there is nothing to show yet.
        StartEntry();
        return;
    }
    FillRandom();
    ShowMatrix();
    ShowResults();
}

// Fills column by column. Three rows drawn as 0, 0, 0 become 0, 0, 1, because the last cell is
// forced when the column has no 1.
void CTovel2View::FillRandom()
{
    const int rows = m_medium.GetRows();
    for (int j = 1; j <= m_medium.GetCols(); ++j) {
        bool any = false;
        for (int i = 1; i <= rows; ++i) {
            const int bit = platform::RandomBit();
            m_medium.SetDigit(i, j, bit);
            any = any || bit == 1;
        }
        // Every column must hold a 1.
        if (!any)
            m_medium.SetDigit(rows, j, 1);
    }
}

void CTovel2View::InputSize(int& columns, int& rows)
{
    CDlgSize dlg(this);
    if (platform::Modal::Run(dlg) != platform::IDOK) {
        columns = rows = -1;
        return;
    }
    columns = dlg.m_nSizeCols;
    rows = dlg.m_nSizeRows;
}

void CTovel2View::InputStates(int& mode)
{
    CDlgSetTest dlg(this);
    mode = platform::Modal::Run(dlg) == platform::IDOK ? dlg.m_nStateRadio : -1;
}

// A checked button gives 1 or 0, so -1 in the outputs means a cancelled dialog.
void CTovel2View::InputSettings(int& maskInit, int& phi0, int& xi0, int& trigInit)
{
    CDlgSetDataTest dlg(this);
    if (platform::Modal::Run(dlg) != platform::IDOK) {
        maskInit = phi0 = xi0 = trigInit = -1;
        return;
    }
    maskInit = 1 - dlg.m_nRadioMX;
    phi0 = 1 - dlg.m_nRadioPhi0;
    xi0 = 1 - dlg.m_nRadioXi0;
    trigInit = 1 - dlg.m_nRadioY;
}

}  // namespace tovel2
