/*
 * Keeps the picture of the medium in a back panel and answers the keys that type it in. StartEntry
 * and ShowMatrix clear the panel for a new picture; ShowResults then runs the search and draws
 * marks and the feature over what is already there, so it has to come after the digits.
 * ComposeScreen copies the panel and adds the brackets, which depend on m_bMediumShown rather than
 * on anything drawn. OnChar is ruled by m_bEntryMode and passes digits and backspace to the grid
 * entry code, which works back through DrawDigit and StoreDigit.
 */
#include "TovelView.h"

#include "TovelGeometry.h"
#include "TovelResources.h"

#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/Sound.h"

#include <QPainter>
#include <QPalette>

namespace tovel {

CTovelView::CTovelView(QWidget* parent)
    : labshell::CEntryView(QSize(kBackWidth, kBackHeight),
                           QSize(DrawingWidth(CSearchMedium::kMaxCols), DrawingHeight(CSearchMedium::kMaxRows)),
                           parent),
      m_penRed{kRed, 1}, m_penGreen{kGreen, 1},
      m_fontDigit(platform::FontRequest{QStringLiteral("Arial Cyr"), kDigitCellHeight, platform::kWeightBold}),
      m_fontLabel(
          platform::FontRequest{QStringLiteral("Times New Roman Cyr"), kLabelCellHeight, platform::kWeightNormal})
{
    // Two border widths wide, as tall as a digit.
    m_nCaretWidth = 2;
    // Taken from the digit font's own metrics, so the fonts must be built before the constructor
    // body runs.
    m_nCaretHeight = m_fontDigit.CellHeight() + m_fontDigit.ExternalLeading();
    m_bMediumShown = 0;
    m_bEntryMode = 0;

    m_dcBack.Create(kBackWidth, kBackHeight, kBackground);
    m_dcBack.SelectFont(m_fontDigit);
    m_dcBack.SetBkColor(kBackground);
    m_dcBack.SetTextColor(kBlack);

    // Beyond the back panel the window stays grey as well.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    OnCommandId(tovel::ID_TEST, [this] { OnTest(); });
}

CTovelView::~CTovelView() = default;

platform::Canvas CTovelView::ComposeScreen() const
{
    platform::Canvas screen(kBackWidth, kBackHeight);
    screen.Copy(0, 0, kBackWidth, kBackHeight, m_dcBack, 0, 0);
    // Brackets go on the copy, so clearing the flag removes them without erasing anything in the
    // panel.
    if (m_bMediumShown)
        DrawBrackets(screen);
    return screen;
}

// Wipes pixels only: the digits in m_medium and the mode flags stay, and callers set those
// themselves.
void CTovelView::ClearBack() { m_dcBack.FillRect(0, 0, kClearWidth, kClearHeight, kBackground); }

void CTovelView::DrawBrackets(platform::Canvas& screen) const
{
    labshell::DrawGridBrackets(screen, m_medium.GetRows(), m_medium.GetCols());
}

void CTovelView::DrawDigit(int x, int y, const QString& text)
{
    // Selected for each digit because ShowResults leaves the label font in the panel.
    m_dcBack.SelectFont(m_fontDigit);
    m_dcBack.TextOut(x, y, text);
    update();
}

void CTovelView::DrawOutline(int x1, int y1, int x2, int y2, const platform::Pen& pen)
{
    // Clockwise from the top-left corner: top, right, bottom, left.
    m_dcBack.SelectPen(pen);
    m_dcBack.MoveTo(x1, y1);
    m_dcBack.LineTo(x2, y1);
    m_dcBack.LineTo(x2, y2);
    m_dcBack.LineTo(x1, y2);
    m_dcBack.LineTo(x1, y1);
}

void CTovelView::StartEntry()
{
    m_bMediumShown = 1;
    m_nEntryCol = 0;
    m_nEntryRow = 0;
    ClearBack();
    m_bEntryMode = 1;
    // The entry needs the keyboard; where no focus change told us, the caret is made here.
    setFocus();
    if (!m_caret.Exists())
        CreateCaret();
    m_caret.Show();
    update();
}

void CTovelView::ShowMatrix()
{
    m_bMediumShown = 1;
    ClearBack();
    const int rows = m_medium.GetRows();
    const int cols = m_medium.GetCols();
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i) {
            const Point p = CellOrigin(i, j);
            DrawDigit(p.x, p.y, m_medium.GetDigit(i, j) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    update();
}

void CTovelView::ShowResults()
{
    // Must precede the loops below, which read the row flags the search sets.
    m_medium.Run();
    const int rows = m_medium.GetRows();
    const int cols = m_medium.GetCols();
    for (int i = 0; i < rows; ++i)
        if (m_medium.m_bMinimum[i]) {
            const Corners c = MinimumMark(i, cols);
            DrawOutline(c.x1, c.y1, c.x2, c.y2, m_penRed);
        }
    // A row can carry both marks: the green outline lies one pixel outside the red one, so neither
    // hides the other.
    for (int i = 0; i < rows; ++i)
        if (m_medium.m_bNearestGreater[i]) {
            const Corners c = NearestGreaterMark(i, cols);
            DrawOutline(c.x1, c.y1, c.x2, c.y2, m_penGreen);
        }
    // The label goes first because the feature digits start 15 pixels lower and cover its bottom
    // rows.
    m_dcBack.SelectFont(m_fontLabel);
    const Point label = FeatureLabel(rows);
    m_dcBack.TextOut(label.x, label.y, QStringLiteral("Признак:"));
    for (int j = 0; j < cols; ++j) {
        const Point p = FeatureDigit(j, rows);
        m_dcBack.TextOut(p.x, p.y, QString::number(m_medium.GetFeature(j)));
    }
    update();

    // Asked after the drawing, so wrong boundary signals add a warning but the results stay in the
    // panel.
    if (!m_medium.IsBoundaryCorrect())
        platform::Modal::MessageBox(
            QStringLiteral(
                "Граничные сигналы были заданы неправильно,\n\rпоэтому результаты теста могут быть неверны."),
            QStringLiteral("Ошибка "), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

void CTovelView::OnChar(QChar ch)
{
    // Outside an entry a key is dropped silently, without the beep that a wrong key gets during
    // one.
    if (!m_bEntryMode)
        return;
    if (ch == u'0' || ch == u'1' || ch == u'\b')
        EnterGridKey(ch, m_medium.GetRows(), m_medium.GetCols(), m_nEntryRow, m_nEntryCol, *this);
    else if (ch == u'\x1b')
        AskAbandonEntry();
    else
        platform::SimpleBeep();
}

void CTovelView::StoreDigit(int row, int col, int digit) { m_medium.SetDigit(row, col, digit); }

void CTovelView::AskAbandonEntry()
{
    const int answer = platform::Modal::MessageBox(QStringLiteral(" Прервать ввод данных ? "), QStringLiteral("Запрос"),
                                                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    // Any answer but Yes continues the entry at the same cell, with row, column and digits
    // untouched.
    if (answer != platform::IDYES) {
        m_caret.Show();
        return;
    }
    m_bMediumShown = 0;
    m_caret.Hide();
    ClearBack();
    m_bEntryMode = 0;
    // The place of the first cell. StartEntry resets the row and column but does not set these
    // coordinates itself.
    m_nCaretX = 20;
    m_nCaretY = 15;
    update();
}

}  // namespace tovel
