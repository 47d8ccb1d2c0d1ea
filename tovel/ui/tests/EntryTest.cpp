// Typing the medium by hand.
#include "TovelTestSupport.h"

#include "platform/CrtRand.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QTest>

using namespace tovel::test;
using namespace tovel;

namespace {

class TovelEntry : public ::testing::Test {
protected:
    void SetUp() override { platform::CrtRand::Seed(1); }

    // Brings the view to the point where the first digit is awaited: manual mode, feature "1". A
    // failed ASSERT leaves this helper alone, and the calling test goes on after it.
    void Start(int rows, int cols)
    {
        RunTest(modal, view, rows, cols, true, QStringLiteral("1"), kCorrect);
        ASSERT_EQ(view.m_bEntryMode, 1);
    }
    void Type(const QString& keys) { labshell::test::Type(view, keys); }
    // Looks at the cell's whole 10 x 15 pixels, so a remnant of a digit's edge also counts as not
    // blank. The screen is composed anew on each call.
    bool CellBlank(int row, int col) const
    {
        const platform::Canvas screen = view.ComposeScreen();
        const tovel::Point p = tovel::CellOrigin(row, col);
        for (int dy = 0; dy < 15; ++dy)
            for (int dx = 0; dx < 10; ++dx)
                if (screen.GetPixel(p.x + dx, p.y + dy) != tovel::kBackground)
                    return false;
        return true;
    }

    // The scripted answers must outlive the view that asks for them, hence this order of members.
    platform::ScriptedModal modal;
    CTovelView view;
};

TEST_F(TovelEntry, StartShowsEmptyBracketsAndCaretAtFirstCell)
{
    Start(2, 3);
    const platform::Canvas screen = view.ComposeScreen();
    EXPECT_EQ(screen.GetPixel(50, 15), tovel::kBlack);
    EXPECT_EQ(screen.GetPixel(10, 44), tovel::kBlack);
    // Two rows make a bracket 30 pixels high, and there are four of them. An exact count of 120
    // also shows that no digit and no feature label is drawn yet.
    EXPECT_EQ(CountColor(screen, tovel::kBlack), 4 * 30);
    EXPECT_EQ(view.m_nCaretX, 20);
    EXPECT_EQ(view.m_nCaretY, 15);
}

// One key sequence and the state expected after it. The sequences stop short of the last cell,
// since filling it would end the entry that the test expects to be still on.
struct KeyCase {
    const char* name;
    int rows, cols;
    const char* keys;
    int row, col;  // the cell the next key fills
    int simpleBeeps;
    const char* digits;      // the stored digits row by row, '.' for any
    int blankRow, blankCol;  // a cell that must be blank on the screen, -1 for none
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the existing fixture, so Start, Type and CellBlank can be used as in the
// plain tests.
class TovelKeys : public TovelEntry, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TovelKeys, MoveTheEntryAndTheCaret)
{
    const KeyCase& c = GetParam();
    Start(c.rows, c.cols);
    Type(QString::fromLatin1(c.keys));
    EXPECT_EQ(view.m_bEntryMode, 1);
    EXPECT_EQ(view.m_nEntryRow, c.row);
    EXPECT_EQ(view.m_nEntryCol, c.col);
    // The caret must stand at the origin of the cell that the next key fills: for row 1, column 0
    // that is (20, 30).
    EXPECT_EQ(view.m_nCaretX, 10 * c.col + 20);
    EXPECT_EQ(view.m_nCaretY, 15 * c.row + 15);
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), c.simpleBeeps);
    const std::string digits = c.digits;
    // The string runs row by row, so with 3 columns index 4 is row 1, column 1. Cells beyond its
    // end are not checked.
    for (int k = 0; k < static_cast<int>(digits.size()); ++k) {
        if (digits[k] != '.') {
            EXPECT_EQ(view.m_medium.GetDigit(k / c.cols, k % c.cols), digits[k] - '0') << k;
        }
    }
    if (c.blankRow >= 0) {
        EXPECT_TRUE(CellBlank(c.blankRow, c.blankCol));
    }
    // Unless the first cell is the one expected blank, its digit must still be on the screen, so
    // moving about further on has not wiped it.
    if (c.blankRow != 0 || c.blankCol != 0) {
        const platform::Canvas screen = view.ComposeScreen();
        EXPECT_EQ(TextMismatch(screen, 20, 15, QString::number(view.m_medium.GetDigit(0, 0)), DigitFont()), 0);
    }
}

// Backspace clears the picture of the previous cell but not its stored digit. In "1111\b\b0" the
// entry goes back from (1,1) to (1,0) and (0,2), the 0 goes there, and the digit at (1,0) is still
// 1. In "1a2\r 0x" the keys a, 2, return, space and x beep, five in all, and move nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TovelKeys,
    ::testing::Values(KeyCase{"RowByRow", 2, 3, "101", 1, 0, 0, "101", -1, -1},
                      KeyCase{"BackspaceAtOrigin", 2, 3, "\b", 0, 0, 0, "", 0, 0},
                      KeyCase{"BackspaceOnFirstCellAfterTyping", 2, 3, "1\b\b", 0, 0, 0, "1", 0, 0},
                      KeyCase{"BackspaceAtRowStartGoesUp", 2, 3, "101\b", 0, 2, 0, "101", 0, 2},
                      KeyCase{"BackspaceKeepsDigitUntilRetyped", 2, 3, "1111\b\b0", 1, 0, 0, "1101", -1, -1},
                      KeyCase{"OtherKeysBeepOnly", 2, 3, "1a2\r 0x", 0, 2, 5, "10", -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A window smaller than the drawing scrolls it: the caret stays on its cell of the
// drawing and, where the cell is under a scroll bar, under the bar.
TEST_F(TovelEntry, TheCaretGoesWithTheScrolledDrawing)
{
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The focus event is sent by hand, so the test does not depend on the window system making
    // this window active.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&view, &focusIn);
    Start(2, 2);
    const auto block = [&] { return view.findChild<QWidget*>(QStringLiteral("caret")); };
    ASSERT_NE(block(), nullptr);
    EXPECT_EQ(block()->geometry().topLeft(), QPoint(20, 15));
    view.ScrollToPosition({12, 9});
    EXPECT_EQ(view.ScrollPosition(), QPoint(12, 9));
    // The caret keeps its place in the drawing, while its widget is placed in the window. With a
    // scroll of (12, 9) the cell at (20, 15) shows at (8, 6).
    EXPECT_EQ(view.m_caret.Pos(), QPoint(20, 15));
    EXPECT_EQ(block()->geometry().topLeft(), QPoint(8, 6));
    Type(QStringLiteral("1"));  // the caret moves on and shows again, on top of the drawing
    EXPECT_EQ(block()->geometry().topLeft(), QPoint(30 - 12, 15 - 9));

    // With this width 18 pixels are left beside the bar. The caret, at drawing x 30 and scrolled
    // by 12, is at window x 18 and so falls under the bar.
    view.resize(view.VerticalBar()->sizeHint().width() + 18, 150);  // the bar from x 18 on
    // The new layout may come after the resize call returns, so the test waits for the bar to
    // reach its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.VerticalBar()->x() == 18; }, 2000));
    EXPECT_TRUE(view.VerticalBar()->geometry().contains(block()->geometry()));
    // Stacked above the caret: a later child is drawn over an earlier one.
    EXPECT_GT(view.children().indexOf(view.VerticalBar()), view.children().indexOf(block()));
    view.ScrollToPosition({0, 0});
    EXPECT_EQ(block()->geometry().topLeft(), QPoint(30, 15));
}

TEST_F(TovelEntry, CaretStandsOnTheNextCellWhileTheViewHasFocus)
{
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&view, &focusIn);
    // Focus alone does not show the caret; an entry must be running as well.
    EXPECT_FALSE(view.m_caret.IsVisible());  // no entry yet
    Start(2, 2);
    EXPECT_TRUE(view.m_caret.IsVisible());
    EXPECT_EQ(view.m_caret.Pos(), QPoint(20, 15));
    // Twice the one-pixel border wide, as tall as the digit font's cell and leading.
    EXPECT_EQ(view.m_caret.Size(), QSize(2, DigitFont().CellHeight() + DigitFont().ExternalLeading()));
    Type(QStringLiteral("10"));
    EXPECT_TRUE(view.m_caret.IsVisible());
    EXPECT_EQ(view.m_caret.Pos(), QPoint(20, 30));
    // The answer is queued before the key is typed, because Esc asks its question while the key is
    // being handled.
    modal.AnswerMessageBox(platform::IDNO);
    // Esc answered with No leaves the entry at row 1, column 0. The backspace then goes up to row
    // 0, column 1, at (30, 15).
    Type(QStringLiteral("\x1b\b"));
    EXPECT_TRUE(view.m_caret.IsVisible());
    EXPECT_EQ(view.m_caret.Pos(), QPoint(30, 15));

    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&view, &focusOut);
    // Losing the focus removes the caret altogether, but the entry keeps its position, and the
    // next focus event shows the caret there again.
    EXPECT_FALSE(view.m_caret.Exists());
    QApplication::sendEvent(&view, &focusIn);
    EXPECT_TRUE(view.m_caret.IsVisible());
    EXPECT_EQ(view.m_caret.Pos(), QPoint(30, 15));

    // Three digits fill (0,1), (1,0) and (1,1). The last one ends the entry, which hides the caret
    // although the view still has the focus.
    Type(QStringLiteral("011"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_FALSE(view.m_caret.IsVisible());
}

TEST_F(TovelEntry, LastDigitEndsTheEntryWithResults)
{
    Start(1, 1);
    Type(QStringLiteral("1"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    // The end of an entry takes the caret position back to the first cell.
    EXPECT_EQ(view.m_nCaretX, 20);
    EXPECT_EQ(view.m_nCaretY, 15);
    EXPECT_TRUE(view.m_medium.m_bMinimum[0]);
    EXPECT_FALSE(view.m_medium.m_bNearestGreater[0]);  // 1 is not greater than α = 1
    const platform::Canvas screen = view.ComposeScreen();
    EXPECT_EQ(OutlineMismatch(screen, tovel::MinimumMark(0, 1), tovel::kRed), 0);
    // Keys after the entry do nothing.
    Type(QStringLiteral("0a\b"));
    // During an entry the 'a' would beep. Zero beeps and an unchanged picture show that keys are
    // ignored once it is over.
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), 0);
    EXPECT_EQ(view.ComposeScreen().Image(), screen.Image());
}

TEST_F(TovelEntry, EscAnsweredNoGoesOnAtTheSameCell)
{
    Start(2, 2);
    Type(QStringLiteral("10"));
    modal.AnswerMessageBox(platform::IDNO);
    Type(QStringLiteral("\x1b"));
    ASSERT_EQ(modal.MessageTexts(), QStringList{QStringLiteral(" Прервать ввод данных ? ")});
    EXPECT_EQ(modal.MessageBoxes()[0].caption, QStringLiteral("Запрос"));
    EXPECT_EQ(modal.MessageBoxes()[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(modal.MessageBoxes()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(view.m_bEntryMode, 1);
    EXPECT_EQ(view.m_nEntryRow, 1);
    EXPECT_EQ(view.m_nEntryCol, 0);
    Type(QStringLiteral("11"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    // The rows are 10 = 2 and 11 = 3, so the minimum is row 0. This also shows that the digits
    // typed before Esc were kept.
    EXPECT_EQ(Flagged(view.m_medium.m_bMinimum, 2), std::set<int>{0});
}

TEST_F(TovelEntry, EscAnsweredYesEmptiesTheScreenForGood)
{
    Start(2, 2);
    // Three of the four cells are filled, so the entry is still open when Esc comes.
    Type(QStringLiteral("101"));
    modal.AnswerMessageBox(platform::IDYES);
    Type(QStringLiteral("\x1b"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_EQ(view.m_bMediumShown, 0);
    EXPECT_EQ(view.m_nCaretX, 20);
    EXPECT_EQ(view.m_nCaretY, 15);
    const platform::Canvas screen = view.ComposeScreen();
    // The whole canvas must be background, so the brackets are gone along with the digits.
    EXPECT_EQ(CountColor(screen, tovel::kBackground), screen.Width() * screen.Height());
    // The typed digits stay in the model; no search ran.
    EXPECT_EQ(view.m_medium.GetDigit(0, 0), 1);
    EXPECT_EQ(view.m_medium.GetDigit(1, 0), 1);
    EXPECT_FALSE(view.m_medium.m_bMinimum[0] || view.m_medium.m_bMinimum[1]);
    Type(QStringLiteral("1"));
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), 0);
    // The one message is the question from Esc. The digit typed after it brings no beep and no
    // further box.
    EXPECT_EQ(modal.MessageTexts().size(), 1);
}

}  // namespace
