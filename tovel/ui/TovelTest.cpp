// The test command: size, states, feature and boundary dialogs in turn.
#include "TovelView.h"

#include "DlgInDData.h"
#include "DlgSetDemo.h"
#include "DlgSetSizeM.h"
#include "DlgStartTest.h"

#include "platform/CrtRand.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/Sound.h"
#include "platform/WaitCursor.h"

namespace tovel {

namespace {

// QStringLiteral data: made at compile time, nothing runs before main.
const QString kStop = QStringLiteral("stop");  // clazy:exclude=non-pod-global-static

// Shows the feature dialog until its text is binary; false when cancelled.
bool AskBinaryFeature(CDlgInDData& dlg)
{
    // Accepting and cancelling both leave the loop. Text that is not binary brings the error box
    // and then the same dialog again.
    for (;;) {
        if (platform::Modal::Run(dlg) != platform::IDOK)
            return false;
        // A zero result is the accepted one here: the loop goes on for any other value.
        if (CDlgInDData::IsBinary(dlg.m_strData) == 0)
            return true;
        platform::Modal::MessageBox(QStringLiteral("Введите двоичное число"), QStringLiteral("Ошибка"),
                                    platform::MsgIcon::Stop, platform::MsgButtons::Ok);
    }
}

}  // namespace

// Runs the dialogs in turn, then either starts typing by hand or fills the medium and shows the
// results at once. The old size is read first because a cancelled dialog puts it back.
void CTovelView::OnTest()
{
    // While digits are being typed the command does nothing, so the size cannot change in the
    // middle of an entry.
    if (m_bEntryMode)
        return;
    const int rows = m_medium.GetRows();
    const int cols = m_medium.GetCols();

    int newCols = cols;
    int newRows = rows;
    m_strFeature = InputFeature(newCols, newRows);
    if (m_strFeature == kStop) {
        m_medium.SetSize(rows, cols);
        return;
    }
    // The size goes in before the feature, the boundary signals and the digits, and the filling
    // loop below reads its bounds back from the medium.
    m_medium.SetSize(newRows, newCols);
    // The last character is not part of the feature but tells how the states are set. Typing "100"
    // for manual entry gives "1001": the feature is "100" and m_bManual is 1.
    m_medium.SetFeature(m_strFeature.chopped(1).toStdString());
    m_bManual = m_strFeature.endsWith(u'1') ? 1 : 0;

    m_strBoundary = InputBoundary();
    if (m_strBoundary == kStop) {
        // The new size is already in the medium by now, so cancelling the boundary dialog has to
        // put back the one read at the start.
        m_medium.SetSize(rows, cols);
        return;
    }
    auto digit = [this](int k) { return m_strBoundary[k] == u'1' ? 1 : 0; };
    m_medium.SetBoundary(digit(0), digit(1), digit(2), digit(3));

    if (m_bManual) {
        StartEntry();
        return;
    }
    // Columns run in the outer loop, so the random bits go down each column in turn. Swapping the
    // loops would give another medium for the same seed.
    for (int j = 0; j < m_medium.GetCols(); ++j)
        for (int i = 0; i < m_medium.GetRows(); ++i)
            m_medium.SetDigit(i, j, platform::RandomBit());
    ShowMatrix();
    ShowResults();
}

// Returns the feature with one mode digit added, '0' for random states or '1' for manual entry, or
// kStop on cancel. The references are written after the size and states dialogs are both accepted,
// so a cancel in either leaves them as they were.
QString CTovelView::InputFeature(int& columns, int& rows)
{
    int r = platform::CrtRand::Next();  // drawn on every call

    CDlgSetSizeM dlgSize(this);
    if (platform::Modal::Run(dlgSize) != platform::IDOK)
        return kStop;
    CDlgSetDemo dlgStates(this);
    if (platform::Modal::Run(dlgStates) != platform::IDOK)
        return kStop;
    columns = dlgSize.m_nSizeCols;
    rows = dlgSize.m_nSizeRows;

    CDlgInDData dlgFeature(this);
    if (dlgStates.m_nStateRadio == 0) {
        {
            platform::WaitCursor wait;
            // Each digit is the next value of the sequence that is 0 or 1.
            for (int k = 0; k < columns; ++k) {
                // Values above 1 are thrown away, not reduced, so one digit may take many draws.
                // From 5, 0, 7, 1 the digits are 0 and then 1.
                while (r > 1)
                    r = platform::CrtRand::Next();
                dlgFeature.m_strData += QString::number(r);
                r = platform::CrtRand::Next();
            }
        }
        platform::DefaultBeep();
        if (!AskBinaryFeature(dlgFeature))
            return kStop;
        return dlgFeature.m_strData + u'0';
    }
    if (!AskBinaryFeature(dlgFeature))
        return kStop;
    return dlgFeature.m_strData + u'1';
}

// Gives four characters in the order φ(1), φ(2), φ(3), ξ, which OnTest reads by position. With
// just φ(3) set to 1 the result is "0010".
QString CTovelView::InputBoundary()
{
    CDlgStartTest dlg(this);
    if (platform::Modal::Run(dlg) != platform::IDOK)
        return kStop;
    QString result;
    for (const int index : {dlg.m_nRadioJ1, dlg.m_nRadioJ2, dlg.m_nRadioJ3, dlg.m_nRadioX})
        result += index == 1 ? u'1' : u'0';
    return result;
}

}  // namespace tovel
