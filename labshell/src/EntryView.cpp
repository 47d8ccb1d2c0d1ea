/*
 * Runs keyboard entry of a digit grid in a scrolling view. Each key goes through EnterGridKey,
 * which moves the row and column held by the caller, calls the hooks to draw and store, then
 * places the caret on the next cell. The m_nCaret fields outlive the caret itself, which is
 * destroyed on focus loss and rebuilt from them on focus gain.
 */
#include "labshell/EntryView.h"

#include <QCoreApplication>
#include <QPainter>

#include "labshell/CellGrid.h"
#include "platform/Ids.h"
#include "platform/PictureExport.h"

namespace labshell {

CEntryView::CEntryView(QSize paintSize, QSize drawingExtent, QWidget* parent)
    : platform::ScrollView(parent), m_caret(*this), m_paintSize(paintSize), m_drawingExtent(drawingExtent)
{
    SetScrollSizes(drawingExtent, platform::ScrollSteps::Window);
    OnCommandId(platform::ID_FILE_SAVE_PICTURE, [this] {
        platform::SavePicture(Picture(), QCoreApplication::applicationName() + QStringLiteral(".png"));
    });
}

QImage CEntryView::Picture() const { return ComposeScreen().Picture(QRect(QPoint(0, 0), m_paintSize)); }

CEntryView::~CEntryView() = default;

void CEntryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint at = ScrollPosition();
    // Copies only the visible part, cut to the paint size: scrolled to (100, 50), screen point
    // (100, 50) lands at the window's corner.
    ComposeScreen().PaintTo(painter, QPoint(0, 0),
                            QRect(at, ClientRect().size()).intersected(QRect(QPoint(0, 0), m_paintSize)));
}

void CEntryView::OnScrolled() { m_caret.SetOrigin(ScrollPosition()); }

void CEntryView::focusInEvent(QFocusEvent* event)
{
    platform::ScrollView::focusInEvent(event);
    CreateCaret();
    if (m_bEntryMode)
        m_caret.Show();
}

void CEntryView::focusOutEvent(QFocusEvent* event)
{
    platform::ScrollView::focusOutEvent(event);
    m_caret.Destroy();
}

void CEntryView::CreateCaret()
{
    m_caret.Create(m_nCaretWidth, m_nCaretHeight);
    m_caret.SetPos(QPoint(m_nCaretX, m_nCaretY));
}

void CEntryView::ShowCaretAt()
{
    m_caret.SetPos(QPoint(m_nCaretX, m_nCaretY));
    m_caret.Show();
}

void CEntryView::EnterGridKey(QChar ch, int rows, int cols, int& row, int& col, GridEntryHooks& hooks)
{
    m_caret.Hide();
    if (ch == u'\b') {
        // Stepping back from column 0 goes to the end of the previous row: with 8 columns, (2, 0)
        // becomes (1, 7). At (0, 0) the position stays put.
        if (--col < 0) {
            --row;
            col = cols - 1;
            if (row < 0)
                row = col = 0;
        }
    } else if (!hooks.RefusesDigit(ch)) {
        hooks.DrawDigit(m_nCaretX, m_nCaretY, QString(ch));
        hooks.StoreDigit(row, col, ch == u'1' ? 1 : 0);
        if (++col == cols) {
            col = 0;
            ++row;
        }
    }

    // The last cell was typed: row stays equal to rows, and the caret remains hidden.
    if (row == rows) {
        m_nCaretX = 20;
        m_nCaretY = 15;
        m_bEntryMode = 0;
        hooks.ShowResults();
        return;
    }
    const Point p = CellOrigin(row, col);
    m_nCaretX = p.x;
    m_nCaretY = p.y;
    if (ch == u'\b')
        hooks.DrawDigit(m_nCaretX, m_nCaretY, QStringLiteral("  "));
    ShowCaretAt();
}

}  // namespace labshell
