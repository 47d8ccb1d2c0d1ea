/*
 * Draws the matrix, takes it from the keyboard and shows the results of a run. Digits and green
 * outlines are painted into m_dcBack; ComposeScreen copies that panel and adds the brackets. The
 * matrix itself is in m_medium, which counts cells from 1, while the view counts rows and columns
 * from 0. A random test calls ShowMatrix and then ShowResults; a typed one goes through StartEntry
 * and OnChar. The medium must have its size first, since drawing and entry take the dimensions
 * from it.
 */
#include "Tovel2View.h"

#include "Tovel2Geometry.h"
#include "Tovel2Resources.h"

#include "platform/Ids.h"
#include "platform/Modal.h"

#include <QPainter>
#include <QPalette>

namespace tovel2 {

CTovel2View::CTovel2View(QWidget* parent)
    : labshell::CEntryView(QSize(kBackWidth, kBackHeight),
                           QSize(DrawingWidth(CCoverMedium::kMaxCols), DrawingHeight(CCoverMedium::kMaxRows)), parent),
      m_penGreen{kGreen, 1},
      m_fontDigit(platform::FontRequest{QStringLiteral("Arial Cyr"), kDigitCellHeight, platform::kWeightBold})
{
    // Two border widths wide, as tall as a digit's line.
    m_nCaretWidth = 2;
    m_nCaretHeight = m_fontDigit.CellHeight() + m_fontDigit.ExternalLeading();
    m_bEntryMode = 0;

    m_dcBack.Create(kBackWidth, kBackHeight, kBackground);
    m_dcBack.SelectFont(m_fontDigit);
    m_dcBack.SetBkColor(kBackground);
    m_dcBack.SetTextColor(kBlack);

    // Beyond the back panel the window stays grey as well.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    OnCommandId(ID_TEST, [this] { OnTest(); });
}

CTovel2View::~CTovel2View() = default;

// Builds a new canvas on each call, so the brackets never get into the back panel.
platform::Canvas CTovel2View::ComposeScreen() const
{
    platform::Canvas screen(kBackWidth, kBackHeight);
    screen.Copy(0, 0, kBackWidth, kBackHeight, m_dcBack, 0, 0);
    DrawBrackets(screen);
    return screen;
}

void CTovel2View::ClearBack() { m_dcBack.FillRect(0, 0, kBackWidth, kBackHeight, kBackground); }

void CTovel2View::DrawBrackets(platform::Canvas& screen) const
{
    // With no matrix yet (n and m 0) the lines have no length and nothing shows.
    labshell::DrawGridBrackets(screen, m_medium.GetRows(), m_medium.GetCols());
}

void CTovel2View::DrawDigit(int x, int y, const QString& text)
{
    m_dcBack.TextOut(x, y, text);
    update();
}

// Starts with an empty panel at cell (0, 0), whose pixel position is (20, 15); the entry position
// and the caret position must be reset together.
void CTovel2View::StartEntry()
{
    ClearBack();
    update();
    m_bEntryMode = 1;
    m_nEntryCol = 0;
    m_nEntryRow = 0;
    m_nCaretX = 20;
    m_nCaretY = 15;
    // The entry needs the keyboard; where no focus change told us, the caret is made here.
    setFocus();
    if (!m_caret.Exists())
        CreateCaret();
    ShowCaretAt();
}

// Clearing the panel also removes the outlines of an earlier run, so this must come before
// ShowResults. The cell in row 2, column 3 is drawn at x = 20 + 3 * 10 = 50, y = 15 + 2 * 15 = 45.
void CTovel2View::ShowMatrix()
{
    ClearBack();
    m_bEntryMode = 0;
    const int rows = m_medium.GetRows();
    const int cols = m_medium.GetCols();
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i) {
            const Point p = CellOrigin(i, j);
            DrawDigit(p.x, p.y, m_medium.GetDigit(i + 1, j + 1) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    update();
}

// Runs the medium on the current matrix and settings. If Run fails, a failure is counted and the
// method returns with no outlines and no report. With wrong settings the outlines are still drawn,
// the failure is counted, and the report follows with both totals.
void CTovel2View::ShowResults()
{
    if (!m_medium.Run()) {
        platform::Modal::MessageBox(
            QStringLiteral("Из за неверных установок в настройках\nпрограмма зациклилась !\nНачните все заново."),
            QStringLiteral("Ошибка"), platform::MsgIcon::Stop, platform::MsgButtons::Ok);
        ++m_nFailures;
        return;
    }
    const int rows = m_medium.GetRows();
    const int cols = m_medium.GetCols();
    m_dcBack.SelectPen(m_penGreen);
    for (int i = 0; i < rows; ++i)
        if (m_medium.m_bInCover[i + 1]) {
            // Clockwise from the top-left corner: top, right, bottom, left.
            const Corners c = CoverMark(i, cols);
            // For i = 2 and 5 columns the corners are (17, 45) and (69, 57).
            m_dcBack.MoveTo(c.x1, c.y1);
            m_dcBack.LineTo(c.x2, c.y1);
            m_dcBack.LineTo(c.x2, c.y2);
            m_dcBack.LineTo(c.x1, c.y2);
            m_dcBack.LineTo(c.x1, c.y1);
        }
    // Requested before the message boxes, so that the outlines can be painted while a box is open.
    update();
    if (!m_medium.IsSettingsCorrect()) {
        platform::Modal::MessageBox(QStringLiteral("Были введены неверные значения настроек!\nРезультаты неверные."),
                                    QStringLiteral("Ошибка"), platform::MsgIcon::Stop, platform::MsgButtons::Ok);
        ++m_nFailures;
    }
    platform::Modal::MessageBox(
        QStringLiteral("Было сделано запусков тестирования - %1.\nИз них неудачных попыток было - %2.")
            .arg(m_nRuns)
            .arg(m_nFailures),
        QStringLiteral("Отчет"), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void CTovel2View::OnChar(QChar ch)
{
    if (!m_bEntryMode)
        return;
    // EnterGridKey gets this view as its hooks, so digits are drawn, stored and refused by the
    // overrides in this class.
    if (ch == u'0' || ch == u'1' || ch == u'\b')
        EnterGridKey(ch, m_medium.GetRows(), m_medium.GetCols(), m_nEntryRow, m_nEntryCol, *this);
    else if (ch == u'\x1b')
        AskAbandonEntry();
}

// True when the entry is in the last row and the cells above it in the column hold no 1. With 3
// rows that means row 2 with 0, 0 above; with 1 row the loop is empty and the answer is true at
// once.
bool CTovel2View::ColumnCheckRefuses() const
{
    const int rows = m_medium.GetRows();
    if (m_nEntryRow != rows - 1)
        return false;
    for (int i = 0; i < m_nEntryRow; ++i)
        if (m_medium.GetDigit(i + 1, m_nEntryCol + 1) == 1)
            return false;
    return true;
}

// The matrix keeps its cells from (1, 1).
void CTovel2View::StoreDigit(int row, int col, int digit) { m_medium.SetDigit(row + 1, col + 1, digit); }

// Only a 0 can be refused; a 1 in the last row always completes the column.
bool CTovel2View::RefusesDigit(QChar ch)
{
    if (ch != u'0' || !ColumnCheckRefuses())
        return false;
    platform::Modal::MessageBox(QStringLiteral("Каждый столбец должен содержать хотя бы одну единицу . "),
                                QStringLiteral("Предупреждение"), platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok);
    return true;
}

// Any answer but Yes leaves the entry as it was. The entry row and column are not cleared here;
// StartEntry zeroes them before the next entry.
void CTovel2View::AskAbandonEntry()
{
    const int answer = platform::Modal::MessageBox(QStringLiteral("Прекратить вводить данные ?"), {},
                                                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::IDYES)
        return;
    m_caret.Hide();
    ClearBack();
    m_bEntryMode = 0;
    m_nCaretX = 20;
    m_nCaretY = 15;
    update();
}

}  // namespace tovel2
