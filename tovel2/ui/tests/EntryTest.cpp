// Typing the matrix by hand.
#include "Tovel2TestSupport.h"

#include "platform/CrtRand.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>

using namespace tovel2::test;
using namespace tovel2;

namespace {

// Fixture for keyboard entry. Start takes the view through the dialogs and leaves it waiting for
// digits, Type sends the keys, and the tests then read the view's entry position, caret, model and
// composed screen, along with the boxes recorded by modal.
class Tovel2Entry : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::CrtRand::Seed(1);
        // The box shown on Esc is expected to carry this title as its caption.
        platform::SetApplicationTitle(QStringLiteral("tovel2"));  // as the program's start-up sets it
    }

    void Start(int rows, int cols, Settings s = kCorrect)
    {
        RunTest(modal, view, rows, cols, true, s);
        ASSERT_EQ(view.m_bEntryMode, 1);
    }
    void Type(const QString& keys) { labshell::test::Type(view, keys); }
    // Looks at the 10 by 15 pixels of one cell, with row and col counted from 0. A single pixel of
    // another colour than the background makes the cell count as not blank.
    bool CellBlank(int row, int col) const
    {
        const platform::Canvas screen = view.ComposeScreen();
        const tovel2::Point p = tovel2::CellOrigin(row, col);
        for (int dy = 0; dy < 15; ++dy)
            for (int dx = 0; dx < 10; ++dx)
                if (screen.GetPixel(p.x + dx, p.y + dy) != tovel2::kBackground)
                    return false;
        return true;
    }

    platform::ScriptedModal modal;
    CTovel2View view;
};

TEST_F(Tovel2Entry, StartShowsEmptyBracketsAndCaretAtFirstCell)
{
    // This matrix is both taller and wider than the 2x3 one started next, so anything left of it
    // would upset the pixel counts below.
    RunTest(modal, view, 3, 4, false, kCorrect);  // a picture to be cleared
    Start(2, 3);
    const platform::Canvas screen = view.ComposeScreen();
    // Four lines from y = 15 to y = 44, at x = 10, 15, 50 and 55, and nothing else.
    for (const int x : {10, 15, 50, 55}) {
        EXPECT_EQ(screen.GetPixel(x, 15), tovel2::kBlack) << x;
        EXPECT_EQ(screen.GetPixel(x, 44), tovel2::kBlack) << x;
    }
    EXPECT_EQ(CountColor(screen, tovel2::kBlack), 4 * 30);
    EXPECT_EQ(CountColor(screen, tovel2::kBackground), 1024 * 768 - 4 * 30);
    EXPECT_EQ(view.m_caret.Pos(), QPoint(20, 15));
    EXPECT_TRUE(view.m_caret.IsVisible());
}

// One typing case. digits may be shorter than the matrix: only the cells it lists are compared,
// and an empty string compares none.
struct KeyCase {
    const char* name;
    int rows, cols;
    const char* keys;
    int row, col;        // the cell the next key fills
    int warnings;        // column-check refusals
    const char* digits;  // what the model holds from cell (0, 0) on, row by row
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Tovel2Keys : public Tovel2Entry, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Tovel2Keys, MoveAndStoreAsTyped)
{
    const KeyCase& c = GetParam();
    Start(c.rows, c.cols);
    Type(QString::fromUtf8(c.keys));
    ASSERT_EQ(view.m_bEntryMode, 1);
    EXPECT_EQ(view.m_nEntryRow, c.row);
    EXPECT_EQ(view.m_nEntryCol, c.col);
    // Cells are 10 pixels wide and 15 high, starting at (20, 15), so row 1, column 2 puts the
    // caret at (40, 30).
    EXPECT_EQ(view.m_caret.Pos(), QPoint(10 * c.col + 20, 15 * c.row + 15));
    EXPECT_TRUE(view.m_caret.IsVisible());
    // The list holds kColumnText once per refusal and is empty for none, so an unexpected box of
    // another kind fails here too.
    EXPECT_EQ(modal.MessageTexts(), QStringList(c.warnings, kColumnText));
    for (const platform::MessageBoxRequest& box : modal.MessageBoxes()) {
        EXPECT_EQ(box.caption, QStringLiteral("Предупреждение"));
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    }
    const QString digits = QString::fromUtf8(c.digits);
    // GetDigit counts rows and columns from 1 while k counts from 0: with 3 columns, k = 3 reads
    // GetDigit(2, 1).
    for (int k = 0; k < digits.size(); ++k)
        EXPECT_EQ(view.m_medium.GetDigit(k / c.cols + 1, k % c.cols + 1), digits[k].digitValue()) << k;
    // Neither a refused digit nor an ignored key may beep.
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), 0);
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Default), 0);
}

// A 0 is refused in the last row when its column has no 1 above. With a single row that means
// every 0: "0101" refuses, stores, refuses and stores, ending at column 2 with two warnings and
// "11" held. In 2x3, "0100" stores 010 and then refuses the 0 under the first column, so the
// position stays at (1, 0). "110" followed by a backspace steps from (1, 0) back to (0, 2).
INSTANTIATE_TEST_SUITE_P(Cases, Tovel2Keys,
                         ::testing::Values(KeyCase{"OneByOneRefusesZero", 1, 1, "000", 0, 0, 3, ""},
                                           KeyCase{"OneRowRefusesEveryZero", 1, 4, "0101", 0, 2, 2, "11"},
                                           KeyCase{"LastRowZeroRefusedUnderZeros", 2, 3, "0100", 1, 0, 1, "010"},
                                           KeyCase{"LastRowZeroAcceptedUnderAOne", 2, 3, "0101", 1, 1, 0, "0101"},
                                           KeyCase{"RowsAboveLastTakeZeros", 3, 2, "0000", 2, 0, 0, "0000"},
                                           KeyCase{"BackspaceAtFirstCellStays", 2, 2, "\b\b", 0, 0, 0, ""},
                                           KeyCase{"BackspaceAtRowStartGoesUp", 2, 3, "110\b", 0, 2, 0, "110"},
                                           KeyCase{"BackspaceKeepsTheStoredDigit", 2, 3, "11\b0", 0, 2, 0, "100"},
                                           KeyCase{"OtherKeysIgnored", 2, 2, "a2 \r\t9", 0, 0, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tovel2Entry, BackspaceBlanksTheCellSteppedBackTo)
{
    Start(2, 3);
    Type(QStringLiteral("110"));
    // Makes sure the 0 was really drawn, so that the blank cell found later is the work of the
    // backspace.
    ASSERT_FALSE(CellBlank(0, 2));
    Type(QStringLiteral("\b"));
    EXPECT_TRUE(CellBlank(0, 2));
    EXPECT_FALSE(CellBlank(0, 1));
}

TEST_F(Tovel2Entry, LastDigitRunsAndReports)
{
    Start(4, 5);
    // The rows are 11000, 01110, 00011 and 10001. Each 0 of the last row stands under a column
    // that already has a 1, so no warning comes and the report is the only message. Rows 0, 1 and
    // 2 together have a 1 in every column.
    Type(QStringLiteral("11000011100001110001"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_FALSE(view.m_caret.IsVisible());
    // The end of entry puts the stored caret position back on the first cell.
    EXPECT_EQ(view.m_nCaretX, 20);
    EXPECT_EQ(view.m_nCaretY, 15);
    EXPECT_EQ(CoverRows(view), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(modal.MessageTexts(), QStringList{ReportText(1, 0)});
    // The next test can start again.
    Start(1, 1);
    Type(QStringLiteral("1"));
    EXPECT_EQ(CoverRows(view), std::set<int>{0});
    EXPECT_EQ(modal.MessageTexts().back(), ReportText(2, 0));
}

TEST_F(Tovel2Entry, EscAnsweredNoGoesOn)
{
    Start(2, 2);
    Type(QStringLiteral("1"));
    // The answer must be queued before the key is sent, because the box opens while Esc is being
    // handled.
    modal.AnswerMessageBox(platform::IDNO);
    Type(QStringLiteral("\x1b"));
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    const platform::MessageBoxRequest& box = modal.MessageBoxes().at(0);
    EXPECT_EQ(box.text, QStringLiteral("Прекратить вводить данные ?"));
    EXPECT_EQ(box.caption, QStringLiteral("tovel2"));
    EXPECT_EQ(box.icon, platform::MsgIcon::Question);
    EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(view.m_bEntryMode, 1);
    // Still the second cell: the refused Esc moved nothing, and the next 1 completes the first row
    // of two.
    EXPECT_EQ(view.m_nEntryCol, 1);
    EXPECT_TRUE(view.m_caret.IsVisible());
    Type(QStringLiteral("1"));
    EXPECT_EQ(view.m_nEntryRow, 1);
}

TEST_F(Tovel2Entry, EscAnsweredYesLeavesOnlyTheBrackets)
{
    Start(2, 3);
    Type(QStringLiteral("101"));
    modal.AnswerMessageBox(platform::IDYES);
    Type(QStringLiteral("\x1b"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_FALSE(view.m_caret.IsVisible());
    EXPECT_EQ(view.m_nCaretX, 20);
    EXPECT_EQ(view.m_nCaretY, 15);
    const platform::Canvas screen = view.ComposeScreen();
    EXPECT_EQ(CountColor(screen, tovel2::kBlack), 4 * 30);
    EXPECT_EQ(CountColor(screen, tovel2::kBackground), 1024 * 768 - 4 * 30);
    // No run; the digits typed so far stay; the test was counted.
    EXPECT_EQ(modal.MessageTexts().size(), 1u);
    // The third digit typed, in the model's 1-based numbering. Its picture is gone from the
    // screen, but the model still holds it.
    EXPECT_EQ(view.m_medium.GetDigit(1, 3), 1);
    EXPECT_EQ(view.m_nRuns, 1);
    EXPECT_EQ(view.m_nFailures, 0);
    // Keys now do nothing, and the next report counts the abandoned test.
    Type(QStringLiteral("1"));
    // The cell that would have been next keeps its 0, which shows that the key was not taken.
    EXPECT_EQ(view.m_medium.GetDigit(2, 1), 0);
    RunTest(modal, view, 2, 2, false, kCorrect);
    EXPECT_EQ(modal.MessageTexts().back(), ReportText(2, 0));
}

TEST_F(Tovel2Entry, CaretFollowsTheFocusAndShowsOnlyDuringEntry)
{
    // Focus events are sent straight to the view, so the test does not depend on the window system
    // giving it focus.
    QFocusEvent focusIn(QEvent::FocusIn);
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&view, &focusIn);
    EXPECT_TRUE(view.m_caret.Exists());
    EXPECT_FALSE(view.m_caret.IsVisible());  // no entry yet
    Start(2, 3);
    Type(QStringLiteral("11"));
    QApplication::sendEvent(&view, &focusOut);
    EXPECT_FALSE(view.m_caret.Exists());
    QApplication::sendEvent(&view, &focusIn);
    EXPECT_TRUE(view.m_caret.IsVisible());
    // The caret was destroyed and made anew, yet it returns to the entry position: two digits
    // typed, so x = 20 + 2 * 10.
    EXPECT_EQ(view.m_caret.Pos(), QPoint(40, 15));
    // Twice the one-pixel border wide, as tall as the font's cell and leading.
    EXPECT_EQ(view.m_caret.Size(), QSize(2, DigitFont().CellHeight() + DigitFont().ExternalLeading()));
    // Two of the six cells are filled, so four more digits end the entry and start the run.
    Type(QStringLiteral("1111"));  // the last digit ends the entry
    ASSERT_EQ(view.m_bEntryMode, 0);
    QApplication::sendEvent(&view, &focusOut);
    QApplication::sendEvent(&view, &focusIn);
    EXPECT_FALSE(view.m_caret.IsVisible());
    EXPECT_EQ(view.m_caret.Pos(), QPoint(20, 15));
}

}  // namespace
