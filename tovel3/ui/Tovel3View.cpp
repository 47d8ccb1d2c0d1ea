/*
 * Draws the etalon and frame panels on off-screen canvases and takes an etalon typed cell by cell.
 * The drawing methods change m_dcLeft or m_dcRight and call update(); ComposeScreen later joins
 * the canvases into one picture. Sizes and bits come from m_medium, so it must hold the new size
 * before a panel is redrawn. DrawEmptyEtalon opens an entry that OnChar and EnterKey carry to the
 * last cell, while DrawRandomEtalon fills the etalon at once; a completed entry and a random
 * etalon both end in RunSearch.
 */
#include "Tovel3View.h"

#include "Tovel3Resources.h"

#include "platform/CrtRand.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/Sound.h"

#include <QPainter>
#include <QPalette>

namespace tovel3 {

namespace {

constexpr int kRefusedKeyBeeps = 10;
// QStringLiteral data: made at compile time, nothing runs before main.
const QString kEtalonLabel = QStringLiteral("Элемент:");  // clazy:exclude=non-pod-global-static
const QString kFrameLabel = QStringLiteral("Кадр:");      // clazy:exclude=non-pod-global-static
const QString kAnyText = QStringLiteral("--");            // clazy:exclude=non-pod-global-static

// The two-pixel pen in the background colour gives the face its border. The font and text colours
// stay selected in the canvas, so later TextOut calls rely on them.
void StartPanel(platform::Canvas& panel, int width, int faceWidth, const platform::Font& digits)
{
    panel.Create(width, kPanelHeight, kBackground);
    panel.SelectBrush(platform::Brush::Solid(kFace));
    panel.SelectPen(platform::Pen{kBackground, 2});
    panel.Rectangle(0, 0, faceWidth, kPanelHeight);
    panel.SelectFont(digits);
    panel.SetBkColor(kBackground);
    panel.SetTextColor(kBlack);
}

}  // namespace

CTovel3View::CTovel3View(QWidget* parent)
    : labshell::CEntryView(
          QSize(kBackWidth, kPanelHeight),
          QSize(DrawingWidth(CRecognitionMedium::kMaxSize), DrawingHeight(CRecognitionMedium::kMaxSize)), parent),
      m_penGreen{kGreen, 1}, m_penBlack{kBlack, 1}, m_penGrey{kErase, 1}, m_penRed{kRed, 1},
      m_fontDigits(platform::FontRequest{QStringLiteral("Arial"), kDigitCellHeight, platform::kWeightBold}),
      m_fontLabel(
          platform::FontRequest{QStringLiteral("Times New Roman Cyr"), kLabelCellHeight, platform::kWeightBold}),
      m_timer([this](int id) { OnTimer(id); })
{
    // Two border widths wide, as tall as a digit with its leading.
    m_nCaretWidth = 2;
    m_nCaretHeight = m_fontDigits.CellHeight() + m_fontDigits.ExternalLeading();
    m_bEntryMode = 0;

    StartPanel(m_dcLeft, kLeftWidth, kClearWidth, m_fontDigits);
    StartPanel(m_dcRight, kRightWidth, kRightWidth, m_fontDigits);
    StartPanel(m_dcBack, kBackWidth, kBackWidth, m_fontDigits);

    m_dcRight.SelectPen(m_penBlack);
    // The start picture is drawn for kMaxSize rows and columns, four vertical lines per grid. They
    // come before DrawFrameCells because the label, drawn later, has to cover their tops where the
    // two overlap.
    for (int b = 0; b < 4; ++b) {
        m_dcRight.MoveTo(FrameBracketX(b, CRecognitionMedium::kMaxSize), BracketTop());
        m_dcRight.LineTo(FrameBracketX(b, CRecognitionMedium::kMaxSize), BracketBottom(CRecognitionMedium::kMaxSize));
    }
    m_medium.RandomizeFrame(platform::RandomBit);
    DrawFrameCells();

    // Beyond the panels the window keeps its grey.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    OnCommandId(ID_FRAME_SIZE, [this] { OnFrameSize(); });
    OnCommandId(ID_START_TEST, [this] { OnStartTest(); });
}

CTovel3View::~CTovel3View() = default;

platform::Canvas CTovel3View::ComposeScreen() const
{
    platform::Canvas screen(kBackWidth, kPanelHeight);
    screen.Copy(0, 0, kBackWidth, kPanelHeight, m_dcBack, 0, 0);
    screen.Copy(0, 0, kLeftWidth, kPanelHeight, m_dcLeft, 0, 0);
    // kRightOnScreen is both the target x and the copied width. Columns of m_dcRight from
    // kRightOnScreen on therefore stay hidden, and right of 2 * kRightOnScreen the face of
    // m_dcBack remains visible.
    screen.Copy(kRightOnScreen, 0, kRightOnScreen, kPanelHeight, m_dcRight, 0, 0);
    return screen;
}

// Wipes the area of kClearWidth by kClearHeight, label included, and frames it in penColor. The
// brush and pen stay selected, so a caller must select m_penBlack again before drawing brackets.
void CTovel3View::ClearPanel(platform::Canvas& panel, int penWidth, platform::Color penColor)
{
    panel.SelectBrush(platform::Brush::Solid(kBackground));
    panel.SelectPen(platform::Pen{penColor, penWidth});
    panel.Rectangle(0, 0, kClearWidth, kClearHeight);
    update();
}

// Digits follow the label, so the first row covers the label's foot where they meet. The digit
// font is left selected on return.
void CTovel3View::DrawFrameCells()
{
    m_dcRight.SelectFont(m_fontLabel);
    m_dcRight.TextOut(kLabel.x, kLabel.y, kFrameLabel);
    m_dcRight.SelectFont(m_fontDigits);
    for (int j = 1; j <= m_medium.GetFrameCols(); ++j)
        for (int i = 1; i <= m_medium.GetFrameRows(); ++i) {
            const Point p = FrameCell(i, j);
            m_dcRight.TextOut(p.x, p.y, QString::number(m_medium.GetFrameBit(i, j)));
        }
    update();
}

void CTovel3View::DrawEtalonBrackets()
{
    const int rows = m_medium.GetEtalonRows();
    const int cols = m_medium.GetEtalonCols();
    m_dcLeft.SelectPen(m_penBlack);
    for (int b = 0; b < 4; ++b) {
        m_dcLeft.MoveTo(EtalonBracketX(b, cols), BracketTop());
        m_dcLeft.LineTo(EtalonBracketX(b, cols), BracketBottom(rows));
    }
    update();
}

void CTovel3View::DrawNewFrame()
{
    ClearPanel(m_dcRight, 2, kBackground);
    const int rows = m_medium.GetFrameRows();
    const int cols = m_medium.GetFrameCols();
    m_dcRight.SelectPen(m_penBlack);
    for (int b = 0; b < 4; ++b) {
        m_dcRight.MoveTo(FrameBracketX(b, cols), BracketTop());
        m_dcRight.LineTo(FrameBracketX(b, cols), BracketBottom(rows));
    }
    // New bits must be in m_medium before DrawFrameCells reads them, or the panel would show the
    // old ones.
    m_medium.RandomizeFrame(platform::RandomBit);
    DrawFrameCells();
}

void CTovel3View::DrawEmptyEtalon()
{
    ClearPanel(m_dcLeft, 2, kFace);
    m_dcLeft.SelectFont(m_fontLabel);
    m_dcLeft.TextOut(kLabel.x, kLabel.y, kEtalonLabel);
    m_dcLeft.SelectFont(m_fontDigits);
    DrawEtalonBrackets();
    update();
    m_bEntryMode = 1;
    // The cell indices and the caret's pixel position describe the same cell and must be set
    // together: EnterKey stores the value by the indices but draws it at the caret.
    m_nEntryRow = 1;
    m_nEntryCol = 1;
    m_nCaretX = kFirstEtalonCell.x;
    m_nCaretY = kFirstEtalonCell.y;
    // The entry needs the keyboard; where no focus change made the caret, it is made here.
    setFocus();
    if (!m_caret.Exists())
        CreateCaret();
    ShowCaretAt();
}

void CTovel3View::DrawRandomEtalon()
{
    ClearPanel(m_dcLeft, 1, kBackground);
    DrawEtalonBrackets();
    // Keys typed from here on are ignored by OnChar, so they cannot overwrite the random values.
    m_bEntryMode = 0;
    m_medium.RandomizeEtalon(platform::RandomBit);
    m_dcLeft.SelectFont(m_fontDigits);
    for (int k = 1; k <= m_medium.GetEtalonCols(); ++k)
        for (int t = 1; t <= m_medium.GetEtalonRows(); ++t) {
            const Point p = EtalonCell(t, k);
            m_dcLeft.TextOut(p.x, p.y, QString::number(m_medium.GetEtalonValue(t, k)));
        }
    m_dcLeft.SelectFont(m_fontLabel);
    m_dcLeft.TextOut(kLabel.x, kLabel.y, kEtalonLabel);
    m_dcLeft.SelectFont(m_fontDigits);
    update();
    // The search comes last, so that its report appears over a finished etalon panel.
    RunSearch();
}

void CTovel3View::RunSearch()
{
    m_medium.FindOccurrences();
    ReportOccurrences();
}

// Acts only during an entry. Digits, the minus sign and backspace go to EnterKey, Escape asks
// whether to stop, and any other key just beeps and leaves the entry where it was.
void CTovel3View::OnChar(QChar ch)
{
    if (!m_bEntryMode)
        return;
    if (ch == u'0' || ch == u'1' || ch == u'-' || ch == u'\b')
        EnterKey(ch);
    else if (ch == u'\x1b')
        AskAbandonEntry();
    else
        for (int k = 0; k < kRefusedKeyBeeps; ++k)
            platform::SimpleBeep();
}

void CTovel3View::EnterKey(QChar ch)
{
    const int rows = m_medium.GetEtalonRows();
    const int cols = m_medium.GetEtalonCols();
    m_caret.Hide();
    if (ch == u'\b') {
        // Stepping back from column 1 goes to the end of the row above: with 3 columns, (2,1)
        // becomes (1,3). From (1,1) the row would drop to 0, so the position is put back to (1,1).
        if (--m_nEntryCol < 1) {
            --m_nEntryRow;
            m_nEntryCol = cols;
            if (m_nEntryRow < 1)
                m_nEntryRow = m_nEntryCol = 1;
        }
    } else {
        const EtalonState state = ch == u'0' ? EtalonState::Zero : ch == u'1' ? EtalonState::One : EtalonState::Any;
        // Value and text both go to the current cell, before the indices advance; the caret
        // coordinates are not moved until further down. Backspace leaves the stored value alone,
        // since that cell must be typed again before the entry can finish.
        m_medium.SetEtalonCell(m_nEntryRow, m_nEntryCol, state);
        m_dcLeft.SelectFont(m_fontDigits);
        m_dcLeft.TextOut(m_nCaretX, m_nCaretY, ch == u'-' ? kAnyText : QString(ch));
        update();
        // Cells fill row by row. In a 2 x 3 etalon, (1,3) is followed by (2,1), and (2,3) by
        // (3,1), whose row of rows + 1 marks the entry as complete.
        if (++m_nEntryCol == cols + 1) {
            m_nEntryCol = 1;
            ++m_nEntryRow;
        }
    }

    if (m_nEntryRow == rows + 1) {
        m_nCaretX = kFirstEtalonCell.x;
        m_nCaretY = kFirstEtalonCell.y;
        // Entry mode ends before the search, because a modal dialog may open inside it and keys
        // must no longer count as cells. The caret, hidden above, stays hidden on this path.
        m_bEntryMode = 0;
        RunSearch();
        return;
    }
    const Point p = EtalonCell(m_nEntryRow, m_nEntryCol);
    m_nCaretX = p.x;
    m_nCaretY = p.y;
    // The position has already moved back, so this blanks the cell the caret now stands on, not
    // the one it left.
    if (ch == u'\b') {
        m_dcLeft.SelectFont(m_fontDigits);
        m_dcLeft.TextOut(m_nCaretX, m_nCaretY, QStringLiteral("  "));
        // The "--" of an any-value cell is wider than two spaces; its tail must go too.
        m_dcLeft.FillRect(m_nCaretX, m_nCaretY, m_nCaretX + m_dcLeft.TextWidth(kAnyText),
                          m_nCaretY + m_fontDigits.CellHeight(), kBackground);
        update();
    }
    ShowCaretAt();
}

// Answering no changes nothing, and typing goes on at the same cell. Answering yes wipes the label
// and brackets too; the row and column are reset when DrawEmptyEtalon starts the next entry.
void CTovel3View::AskAbandonEntry()
{
    const int answer = platform::Modal::MessageBox(QStringLiteral(" Прервать ввод данных ? "), QStringLiteral("Запрос"),
                                                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::IDYES)
        return;
    m_caret.Hide();
    ClearPanel(m_dcLeft, 2, kBackground);
    m_bEntryMode = 0;
    m_nCaretX = kFirstEtalonCell.x;
    m_nCaretY = kFirstEtalonCell.y;
    update();
}

void CTovel3View::DrawOutline(const Corners& c, const platform::Pen& pen)
{
    // Four one-pixel lines, clockwise from the top-left corner.
    m_dcRight.SelectPen(pen);
    // LineTo leaves its end point unpainted, so each corner is painted by the line that starts
    // there, and the closing line ends on a pixel the first one has drawn.
    m_dcRight.MoveTo(c.x1, c.y1);
    m_dcRight.LineTo(c.x2, c.y1);
    m_dcRight.LineTo(c.x2, c.y2);
    m_dcRight.LineTo(c.x1, c.y2);
    m_dcRight.LineTo(c.x1, c.y1);
    update();
}

}  // namespace tovel3
