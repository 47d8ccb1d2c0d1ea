// The testing side: frame size, a test, its report and the occurrence outlines.
#include "Tovel3View.h"

#include "KoorDialog.h"
#include "SetInputData.h"
#include "SizeBinMass.h"
#include "SizeEtalMass.h"
#include "Tovel3App.h"

#include "platform/Ids.h"
#include "platform/Modal.h"

namespace tovel3 {

namespace {

constexpr int kHighlightTimer = 1;
constexpr int kHighlightPeriodMs = 500;
// Both codes are negative, so they cannot collide with occurrence indices, which start at 0.
constexpr int kOutlineAll = -1;
constexpr int kEraseAll = -2;

}  // namespace

void CTovel3View::OnFrameSize()
{
    if (m_bEntryMode)
        return;
    CSizeBinMass dlg(this);
    if (platform::Modal::Run(dlg) != platform::IDOK)
        return;
    m_medium.SetFrameSize(dlg.m_nSizeRows, dlg.m_nSizeCols);
    DrawNewFrame();
}

void CTovel3View::OnStartTest()
{
    if (m_bEntryMode)
        return;
    CSizeEtalMass size(this);
    // The frame's size serves as both the limit and the initial value: a frame of 20 columns opens
    // with 20 and accepts 1 to 20.
    size.m_nMaxCols = size.m_nSizeCols = m_medium.GetFrameCols();
    size.m_nMaxRows = size.m_nSizeRows = m_medium.GetFrameRows();
    if (platform::Modal::Run(size) != platform::IDOK)
        return;
    // Stored before the second dialog opens, so cancelling that one keeps the new size and sets
    // the mode to -1.
    m_medium.SetEtalonSize(size.m_nSizeRows, size.m_nSizeCols);

    CSetInputData settings(this);
    if (platform::Modal::Run(settings) != platform::IDOK) {
        m_nStateMode = -1;
        return;
    }
    // Any value but 1 counts as random.
    m_nStateMode = settings.m_nStateRadio == 1 ? 1 : 0;
    if (m_nStateMode == 0)
        DrawRandomEtalon();
    else
        DrawEmptyEtalon();
}

void CTovel3View::ReportOccurrences()
{
    if (m_medium.GetOccurrenceCount() == 0) {
        platform::Modal::MessageBox(QStringLiteral(" Нет вхождения  "), QStringLiteral("Сообщение"),
                                    platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return;
    }
    // Never stopped: it ticks for the rest of the program's life.
    m_timer.SetTimer(kHighlightTimer, kHighlightPeriodMs);
    CKoorDialog dlg(this);
    dlg.m_strList = QString::fromStdString(m_medium.GetOccurrenceText());
    platform::Modal::Run(dlg);
    // However the dialog was closed, the next tick erases every outline.
    g_bClearPending = 1;
    // The erase on the next tick still reads the count and positions from the medium, so they must
    // outlive this call.
    m_medium.ClearOccurrenceText();
}

void CTovel3View::OnTimer(int)
{
    int current = 0;
    int index = 0;
    int clear = 0;
    int selectAll = 0;
    // Clearing is handled before selecting all, so when both are pending in one tick the green
    // outlines are what remains.
    TakeRequests(current, index, clear, selectAll);
    if (current)
        DrawHighlight(index);
    if (clear)
        DrawHighlight(kEraseAll);
    if (selectAll)
        DrawHighlight(kOutlineAll);
}

void CTovel3View::DrawHighlight(int request)
{
    const int n = m_medium.GetEtalonRows();
    const int m = m_medium.GetEtalonCols();
    const int count = m_medium.GetOccurrenceCount();
    if (request == kOutlineAll) {
        for (int k = 0; k < count; ++k) {
            const OccurrencePos p = m_medium.GetOccurrence(k);
            DrawOutline(OuterOutline(p.x, p.y, n, m), m_penGreen);
        }
        return;
    }
    if (request == kEraseAll) {
        for (int k = 0; k < count; ++k) {
            const OccurrencePos p = m_medium.GetOccurrence(k);
            DrawOutline(OuterOutline(p.x, p.y, n, m), m_penGrey);
            DrawOutline(InnerOutline(p.x, p.y, n, m), m_penGrey);
        }
        return;
    }
    // A line beyond the list names no occurrence; nothing is drawn for it.
    if (request < 0 || request >= count)
        return;
    if (m_nCurrentX != 0)
        DrawOutline(InnerOutline(m_nCurrentX, m_nCurrentY, n, m), m_penGrey);
    const OccurrencePos p = m_medium.GetOccurrence(request);
    m_nCurrentX = p.x;
    m_nCurrentY = p.y;
    DrawOutline(InnerOutline(p.x, p.y, n, m), m_penRed);
    ScrollIntoView(OuterOutline(p.x, p.y, n, m));
}

void CTovel3View::ScrollIntoView(const Corners& c)
{
    // On a dense screen the window may be smaller than the drawing and the view
    // scrolls; the coordinates dialog is modal, so the view brings the current
    // outline into sight itself, with a cell's room around it.
    const QRect outline(QPoint(kRightOnScreen + c.x1, c.y1), QPoint(kRightOnScreen + c.x2, c.y2));
    EnsureVisible(outline.center().x(), outline.center().y(), outline.width() / 2 + 10, outline.height() / 2 + 15);
}

}  // namespace tovel3
