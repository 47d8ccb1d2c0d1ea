// Typing the etalon by hand.
#include "Tovel3TestSupport.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>

using namespace tovel3::test;
using namespace tovel3;

namespace {

// Fixture for the keyboard entry of the etalon. Members are built in declaration order and
// destroyed in reverse, so modal is in place before the view's constructor runs and is still there
// when the view goes. SetUp runs after both are built.
class Tovel3Entry : public ::testing::Test {
protected:
    void SetUp() override { DrainMailbox(); }

    // Brings the view into entry mode by running the test command with scripted answers. The
    // ASSERT returns only from this helper, so a test goes on after a failed start.
    void Start(int rows, int cols)
    {
        // Both answers are queued before the command, in the order its dialogs open: the size
        // first, then the settings with manual states chosen.
        modal.AnswerDialog(Size(rows, cols));
        modal.AnswerDialog(States(true));
        view->OnStartTest();
        ASSERT_EQ(view->m_bEntryMode, 1);
    }
    void Type(const QString& keys) { labshell::test::Type(*view, keys); }
    // Judges a cell by the composed screen, not the model, because a blanked cell may still hold
    // its stored value. t and k count from 1.
    bool CellBlank(int t, int k) const
    {
        const Point p = EtalonCell(t, k);
        return Plain(view->ComposeScreen(), p.x, p.y, 10, 13, kBackground);
    }

    platform::ScriptedModal modal;
    std::unique_ptr<CTovel3View> view = FreshView();
};

TEST_F(Tovel3Entry, StartShowsLabelBracketsAndCaretAtFirstCell)
{
    Start(2, 3);
    const platform::Canvas screen = view->ComposeScreen();
    // The brackets, drawn after the label, cross the foot of its box.
    EXPECT_EQ(TextMismatch(screen, kLabel.x, kLabel.y, QStringLiteral("Элемент:"), view->m_fontLabel, 15), 0);
    // Four one-pixel bars, two to each bracket. The three columns are 10 pixels wide and start at
    // 20, so they end at 49 and the right bracket begins at 50. The height of 30 covers the two
    // rows.
    for (const int x : {10, 15, 50, 55})
        EXPECT_TRUE(Plain(screen, x, 15, 1, 30, kBlack)) << x;
    // Between the brackets, under the label, nothing yet.
    EXPECT_TRUE(Plain(screen, 16, 17, 34, 30, kBackground));
    EXPECT_TRUE(CellBlank(1, 1));
    EXPECT_EQ(view->m_nCaretX, 20);
    EXPECT_EQ(view->m_nCaretY, 15);
    EXPECT_TRUE(view->m_caret.IsVisible());
    EXPECT_EQ(view->m_medium.GetEtalonRows(), 2);
    EXPECT_EQ(view->m_medium.GetEtalonCols(), 3);
}

// One typing case. The keys must leave the last cell unfilled, because filling it ends the entry,
// and the test asserts that the entry is still on.
struct KeyCase {
    const char* name;
    int rows, cols;
    const char* keys;
    // Must hold rows * cols characters, trailing spaces included, since the test indexes it for
    // each cell.
    const char* cells;  // row by row: '0', '1', '-' typed and shown, ' ' blank on the screen
    int row, col;       // the cell the next key fills
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would dump the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Tovel3Keys : public Tovel3Entry, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Tovel3Keys, StoreShowAndMoveTheCaret)
{
    const KeyCase& c = GetParam();
    Start(c.rows, c.cols);
    Type(QString::fromUtf8(c.keys));
    ASSERT_EQ(view->m_bEntryMode, 1);
    EXPECT_EQ(view->m_nEntryRow, c.row);
    EXPECT_EQ(view->m_nEntryCol, c.col);
    EXPECT_EQ(view->m_nCaretX, EtalonCell(c.row, c.col).x);
    EXPECT_EQ(view->m_nCaretY, EtalonCell(c.row, c.col).y);
    // The position is kept twice, in the view's own fields and in the caret object; the two must
    // agree after each move.
    EXPECT_EQ(view->m_caret.Pos(), QPoint(view->m_nCaretX, view->m_nCaretY));
    EXPECT_TRUE(view->m_caret.IsVisible());

    const platform::Canvas screen = view->ComposeScreen();
    for (int t = 1; t <= c.rows; ++t)
        for (int k = 1; k <= c.cols; ++k) {
            // Turns 1-based row and column into an index: in a 2 x 3 case cell (2, 1) is (2 - 1) *
            // 3 + 0 = 3, the fourth character.
            const char cell = c.cells[(t - 1) * c.cols + (k - 1)];
            const Point p = EtalonCell(t, k);
            // Only the screen is checked for a blank cell. The model is left out because backspace
            // does not reset the stored value.
            if (cell == ' ') {
                EXPECT_TRUE(CellBlank(t, k)) << t << "," << k;
                continue;
            }
            const QString shown = cell == '-' ? QStringLiteral("--") : QString(QChar(cell));
            EXPECT_EQ(TextMismatch(screen, p.x, p.y, shown, view->m_fontDigits), 0) << t << "," << k;
            // An any-value cell is stored as value 1 with the any flag set, so '-' expects 1 here
            // and 1 from IsEtalonAny. A plain 1 differs from it only by the flag.
            EXPECT_EQ(view->m_medium.GetEtalonValue(t, k), cell == '0' ? 0 : 1) << t << "," << k;
            EXPECT_EQ(view->m_medium.IsEtalonAny(t, k), cell == '-' ? 1 : 0) << t << "," << k;
        }
}

// In "0-1\b\b1" on 3 x 2, three keys move the entry to (2, 2) and two backspaces bring it back to
// (1, 2). The final 1 replaces the '-' there, which must also clear its any flag, and the next
// cell is (2, 1).
INSTANTIATE_TEST_SUITE_P(Keys, Tovel3Keys,
                         ::testing::Values(KeyCase{"DigitsAndAnyFillRowByRow", 2, 3, "10-1", "10-1  ", 2, 2},
                                           KeyCase{"BackspaceOnFirstCellStaysThere", 2, 2, "\b", "    ", 1, 1},
                                           KeyCase{"BackspaceAtRowStartGoesUp", 2, 3, "101\b", "10    ", 1, 3},
                                           KeyCase{"BackspacedCellIsTypedAgain", 1, 4, "11\b0", "10  ", 1, 3},
                                           KeyCase{"BackspaceTwiceThenRetype", 3, 2, "0-1\b\b1", "01    ", 2, 1},
                                           // "--" is wider than the two blanking spaces; none of it may stay.
                                           KeyCase{"BackspaceBlanksAnAnyCell", 1, 3, "1-\b", "1  ", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tovel3Entry, BackspaceKeepsTheStoredValue)
{
    Start(2, 3);
    // The third key stores 1 in (1, 3) and moves on to (2, 1); the backspace returns to (1, 3) and
    // blanks it on the screen only.
    Type(QStringLiteral("101\b"));
    EXPECT_TRUE(CellBlank(1, 3));
    EXPECT_EQ(view->m_medium.GetEtalonValue(1, 3), 1);
}

TEST_F(Tovel3Entry, LastCellEndsTheEntryAndRunsTheSearch)
{
    // A 1 x 1 any-value etalon matches every one of the 32 x 32 cells.
    Start(1, 1);
    QString total;
    // Queued before the key is typed, because the result dialog opens and closes inside that key's
    // handling. The total is copied out while the dialog's controls still exist.
    modal.AnswerDialog([&total](QDialog& d) {
        QWidget* label = platform::FindControl(d, IDC_TOTAL_TEXT);
        ASSERT_NE(label, nullptr);
        total = platform::ControlText(*label);
        PressOk(d);
    });
    // The etalon has one cell, so this single key ends the entry, runs the search and shows the
    // list before Type returns.
    Type(QStringLiteral("-"));
    EXPECT_EQ(view->m_bEntryMode, 0);
    EXPECT_EQ(view->m_medium.GetOccurrenceCount(), 1024);
    EXPECT_EQ(total, QStringLiteral("1024"));
    EXPECT_EQ(TextMismatch(view->ComposeScreen(), 20, 15, QStringLiteral("--"), view->m_fontDigits), 0);
    EXPECT_EQ(view->m_nCaretX, 20);
    EXPECT_EQ(view->m_nCaretY, 15);
    EXPECT_FALSE(view->m_caret.IsVisible());
    EXPECT_TRUE(modal.AllAnswersUsed());
}

TEST_F(Tovel3Entry, EscAnsweredNoGoesOnYesEmptiesTheEtalonPanel)
{
    Start(2, 2);
    Type(QStringLiteral("1"));
    modal.AnswerMessageBox(platform::IDNO);
    Type(QStringLiteral("\x1b"));
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral(" Прервать ввод данных ? "));
    EXPECT_EQ(modal.MessageBoxes()[0].caption, QStringLiteral("Запрос"));
    EXPECT_EQ(modal.MessageBoxes()[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(modal.MessageBoxes()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(view->m_bEntryMode, 1);
    Type(QStringLiteral("0"));
    // The entry resumed where it stood: 1 filled (1, 1), the refused Esc used up no cell, and 0
    // filled (1, 2), so the next cell is (2, 1).
    EXPECT_EQ(view->m_nEntryCol, 1);
    EXPECT_EQ(view->m_nEntryRow, 2);

    modal.AnswerMessageBox(platform::IDYES);
    Type(QStringLiteral("\x1b"));
    EXPECT_EQ(view->m_bEntryMode, 0);
    EXPECT_EQ(view->m_nCaretX, 20);
    EXPECT_EQ(view->m_nCaretY, 15);
    EXPECT_FALSE(view->m_caret.IsVisible());
    // The whole panel must be background, so the label and the brackets go along with the typed
    // digits.
    EXPECT_TRUE(Plain(view->ComposeScreen(), 0, 0, kLeftWidth, kClearHeight, kBackground));
    // The typed cells stay in the model, no search ran, and keys do nothing now.
    EXPECT_EQ(view->m_medium.GetEtalonValue(1, 1), 1);
    EXPECT_EQ(view->m_medium.GetOccurrenceCount(), 0);
    // One key that the entry would accept and one that it would refuse with beeps; outside the
    // entry neither may draw or sound.
    Type(QStringLiteral("1x"));
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), 0);
    EXPECT_TRUE(Plain(view->ComposeScreen(), 0, 0, kLeftWidth, kClearHeight, kBackground));
}

TEST_F(Tovel3Entry, OtherKeysBeepTenTimesDuringTheEntryOnly)
{
    // Six characters, among them Enter, a space and digits other than 0 and 1, so the count should
    // reach 60 by the end of the loop.
    const QString refused = QStringLiteral("a2\r 9+");
    Type(refused);
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), 0);
    Start(2, 2);
    Type(QStringLiteral("1"));
    const platform::Canvas before = view->ComposeScreen();
    int expected = 0;
    for (const QChar c : refused) {
        // Sent one by one rather than through Type, so that the beeps are checked after each
        // character.
        view->OnChar(c);
        expected += 10;
        EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), expected) << QString(c).toStdString();
    }
    EXPECT_EQ(view->m_nEntryCol, 2);
    EXPECT_EQ(view->ComposeScreen().Image(), before.Image());
}

TEST_F(Tovel3Entry, CaretFollowsTheFocusAndShowsOnlyDuringTheEntry)
{
    // The focus events are sent straight to the view, so the test does not depend on the window
    // system giving it real focus.
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(view.get(), &in);
    EXPECT_TRUE(view->m_caret.Exists());
    EXPECT_FALSE(view->m_caret.IsVisible());
    QApplication::sendEvent(view.get(), &out);
    EXPECT_FALSE(view->m_caret.Exists());

    Start(2, 2);
    Type(QStringLiteral("1"));
    QApplication::sendEvent(view.get(), &out);
    EXPECT_FALSE(view->m_caret.Exists());
    // Regaining the focus must create the caret again at the kept position and size: one typed
    // cell moved it from x = 20 to 30.
    QApplication::sendEvent(view.get(), &in);
    EXPECT_TRUE(view->m_caret.IsVisible());
    EXPECT_EQ(view->m_caret.Pos(), QPoint(30, 15));
    EXPECT_EQ(view->m_caret.Size(), QSize(view->m_nCaretWidth, view->m_nCaretHeight));
}

TEST_F(Tovel3Entry, CommandsAreIgnoredDuringTheEntry)
{
    Start(2, 2);
    // No further answers are queued, so both commands must return before opening a dialog; an
    // unchanged log shows that they did.
    const QStringList log = modal.Log();
    view->OnFrameSize();
    view->OnStartTest();
    EXPECT_EQ(modal.Log(), log);
    EXPECT_EQ(view->m_bEntryMode, 1);
}

}  // namespace
