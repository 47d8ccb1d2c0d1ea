// The coordinates dialog, the mailbox and the outlines the timer draws.
#include "KoorDialog.h"
#include "Tovel3TestSupport.h"
#include "platform/FrameWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>

using namespace tovel3::test;
using namespace tovel3;

namespace {

// The result of emptying the mailbox once: three flags and the index of the occurrence asked for.
struct Taken {
    int current, index, clear, selectAll;
    bool operator==(const Taken&) const = default;
};
// Lets a failed comparison print the values, for example 1/4/0/0.
std::ostream& operator<<(std::ostream& os, const Taken& t)
{
    return os << t.current << "/" << t.index << "/" << t.clear << "/" << t.selectAll;
}

// The dialog must contain a control with this id, since the found pointer is dereferenced
// directly.
QString Shown(QDialog& d, int id) { return platform::ControlText(*platform::FindControl(d, id)); }

Taken Take()
{
    // No case posts -99, so an index still at -99 shows that TakeRequests left it untouched
    // because no current occurrence was asked for.
    Taken t{0, -99, 0, 0};
    TakeRequests(t.current, t.index, t.clear, t.selectAll);
    return t;
}

// An index of -1 asks for no current occurrence and does not replace an earlier one. In "all kinds
// at once" the index 2 is followed by a post with -1, yet 2 is what comes out, beside both flags.
TEST(Tovel3Mailbox, RequestsOfOneKindMergeTheLaterIndexWins)
{
    struct Post {
        int index, clear, selectAll;
    };
    const struct {
        const char* name;
        std::vector<Post> posts;
        Taken taken;
    } cases[] = {
        {"nothing", {}, {0, -99, 0, 0}},
        {"one current", {{4, 0, 0}}, {1, 4, 0, 0}},
        {"later current wins", {{4, 0, 0}, {1, 0, 0}}, {1, 1, 0, 0}},
        {"all kinds at once", {{-1, 0, 1}, {2, 0, 0}, {-1, 1, 0}}, {1, 2, 1, 1}},
        {"clear twice is one", {{-1, 1, 0}, {-1, 1, 0}}, {0, -99, 1, 0}},
    };
    for (const auto& c : cases) {
        // The mailbox is shared by the whole program, so leftovers from an earlier case would mix
        // with this one.
        DrainMailbox();
        for (const Post& p : c.posts)
            PostRequests(p.index, p.clear, p.selectAll);
        EXPECT_EQ(Take(), c.taken) << c.name;
        EXPECT_EQ(Take(), (Taken{0, -99, 0, 0})) << c.name << ": taken once";
    }
}

// Each entry fills 13 characters, "[1;1]" with eight spaces or "[12;30]" with six, and the dialog
// breaks the string into lines at that step. The current text shows the first 8 characters of an
// entry.
TEST(Tovel3KoorDialog, TheListIsLoadedUntilItHasHadTheFocus)
{
    CKoorDialog dlg;
    dlg.m_strList = QStringLiteral("[1;1]        [12;30]      ");
    dlg.InitDialog();
    auto* edit = dlg.Item<QPlainTextEdit>(IDC_OCCURRENCES);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("[1;1]        \n[12;30]      "));
    EXPECT_EQ(Shown(dlg, IDC_TOTAL_TEXT), QStringLiteral("2"));
    EXPECT_EQ(dlg.m_nTotal, 2);
    EXPECT_EQ(Shown(dlg, IDC_CURRENT_TEXT), QStringLiteral("[1;1]   "));

    // The event is sent straight to the edit, so the test does not need a shown or active window.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(edit, &focus);
    EXPECT_EQ(dlg.m_bTouched, 1);
    // Now the exchange leaves the list and its count alone; the current entry still follows.
    dlg.m_strList = QStringLiteral("[9;9]        ");
    dlg.UpdateData(false);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("[1;1]        \n[12;30]      "));
    EXPECT_EQ(Shown(dlg, IDC_TOTAL_TEXT), QStringLiteral("2"));
    EXPECT_EQ(Shown(dlg, IDC_CURRENT_TEXT), QStringLiteral("[9;9]   "));
}

// The list is read-only, yet its caret is there and the arrow keys move it, so a
// line can be chosen without the mouse.
TEST(Tovel3KoorDialog, ArrowKeysMoveTheListCaret)
{
    CKoorDialog dlg;
    dlg.m_strList = QStringLiteral("[1;1]        [1;2]        [3;4]        ");
    dlg.InitDialog();
    auto* edit = dlg.Item<QPlainTextEdit>(IDC_OCCURRENCES);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    dlg.PressButton(IDC_CURRENT);
    EXPECT_EQ(dlg.m_nCurLine, 2);
    EXPECT_EQ(Shown(dlg, IDC_CURRENT_TEXT), QStringLiteral("[3;4]   "));
    // The button posted a request that no timer took, and it must not reach the next test.
    DrainMailbox();
}

TEST(Tovel3KoorDialog, CtrlCAndTheContextCommandCopyTheSelectedOrEveryOccurrenceAsRowAndColumn)
{
    CKoorDialog dlg;
    dlg.m_strList = QStringLiteral("[1;1]        [12;30]      [32;9]       ");
    dlg.InitDialog();
    auto* edit = dlg.Item<QPlainTextEdit>(IDC_OCCURRENCES);
    ASSERT_NE(edit, nullptr);
    const auto cells = [] {
        std::vector<QStringList> lines;
        for (const QString& line : QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts))
            lines.push_back(line.split(u'\t'));
        return lines;
    };
    const std::vector<QStringList> expected = {
        {QStringLiteral("Строка"), QStringLiteral("Столбец")}, {"1", "1"}, {"12", "30"}, {"32", "9"}};

    // Nothing selected: Ctrl+C copies the whole list.
    QGuiApplication::clipboard()->clear();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(cells(), expected);

    // With lines selected, those lines: a selection from within the second line to
    // the start of the third takes the second alone; into the third, both.
    const struct {
        int from, to;
        std::vector<QStringList> copied;
    } selections[] = {
        {14 + 3, 28, {expected[0], expected[2]}},
        {14 + 3, 28 + 2, {expected[0], expected[2], expected[3]}},
        {0, 3, {expected[0], expected[1]}},
    };
    for (const auto& sel : selections) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(sel.from);
        cursor.setPosition(sel.to, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(cells(), sel.copied) << sel.from << ".." << sel.to;
    }
    edit->setTextCursor(QTextCursor(edit->document()));

    QAction* copy = edit->findChild<QAction*>(QStringLiteral("copyTable"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("Копировать"));
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::ActionsContextMenu);
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(cells(), expected);
    DrainMailbox();
}

// A 4 x 6 frame with the 1 x 2 etalon "11" at three places that do not touch.
class Tovel3Outlines : public ::testing::Test {
protected:
    // Sets the frame and goes as far as etalon entry. Each test then queues its answer to the
    // coordinates dialog and types the two digits, which start the search.
    void SetUp() override
    {
        DrainMailbox();
        modal.AnswerDialog(Size(4, 6));
        view->OnFrameSize();
        // OnFrameSize fills the frame at random, so the known bits are written afterwards. An
        // occurrence is named by its last cell: the rows give (1, 2), (2, 5) and (4, 3) as
        // occurrences 0, 1 and 2. The panel keeps its random digits, which does not matter to
        // checks of outline colours.
        const char* rows[] = {"110000", "000110", "000000", "011000"};
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 6; ++j)
                view->m_medium.SetFrameBit(i, j, rows[i - 1][j - 1] == '1');
        // Two dialogs open during OnStartTest, so both answers are queued beforehand in the order
        // they are asked for: size, then states.
        modal.AnswerDialog(Size(1, 2));
        modal.AnswerDialog(States(true));
        view->OnStartTest();
    }

    // Occurrence k of the list: (column, row).
    Corners Outer(int k) const
    {
        const OccurrencePos p = view->m_medium.GetOccurrence(k);
        return OuterOutline(p.x, p.y, 1, 2);
    }
    Corners Inner(int k) const
    {
        const OccurrencePos p = view->m_medium.GetOccurrence(k);
        return InnerOutline(p.x, p.y, 1, 2);
    }
    // Zero means the outline has the given colour. The corners are in frame panel coordinates, so
    // kRightOnScreen shifts them to the screen.
    int Off(Corners c, platform::Color color) const
    {
        return OutlineMismatch(view->ComposeScreen(), c, color, kRightOnScreen);
    }

    // Declared before the view, so it is built first and destroyed last, and the answers outlive
    // the view that uses them.
    platform::ScriptedModal modal;
    std::unique_ptr<CTovel3View> view = FreshView();
};

// Lines count from 0. A failed ASSERT here leaves only this helper, and the calling test goes on.
void PutCaretOnLine(QDialog& d, int line)
{
    auto* edit = platform::Control<QPlainTextEdit>(d, IDC_OCCURRENCES);
    ASSERT_NE(edit, nullptr);
    QTextCursor cursor(edit->document()->findBlockByNumber(line));
    edit->setTextCursor(cursor);
}

TEST_F(Tovel3Outlines, ButtonsOutlineThroughTheTimerWhileTheDialogIsOpen)
{
    // This runs inside the second OnChar call below, while the dialog is open. The ticks are made
    // by calling OnTimer by hand, so the test decides exactly when posted requests are drawn.
    modal.AnswerDialog([this](QDialog& d) {
        auto& dlg = static_cast<CKoorDialog&>(d);
        ASSERT_EQ(view->m_medium.GetOccurrenceCount(), 3);
        EXPECT_EQ(Shown(d, IDC_TOTAL_TEXT), QStringLiteral("3"));
        EXPECT_EQ(Shown(d, IDC_CURRENT_TEXT), QStringLiteral("[1;2]   "));  // shown, not outlined
        EXPECT_NE(Off(Inner(0), kRed), 0);

        // Third line: occurrence 2 turns red at the next tick, not before.
        PutCaretOnLine(d, 2);
        dlg.PressButton(IDC_CURRENT);
        EXPECT_EQ(Shown(d, IDC_CURRENT_TEXT), QStringLiteral("[4;3]   "));
        EXPECT_EQ(dlg.m_nCurLine, 2);
        EXPECT_EQ(CountColor(view->ComposeScreen(), kRed), 0);  // nothing yet
        view->OnTimer(1);
        EXPECT_EQ(Off(Inner(2), kRed), 0);
        // X is the column and Y the row, the reverse of the order in the text "[4;3]".
        EXPECT_EQ(view->m_nCurrentX, 3);
        EXPECT_EQ(view->m_nCurrentY, 4);

        // Another line: the earlier red outline turns grey.
        PutCaretOnLine(d, 1);
        dlg.PressButton(IDC_CURRENT);
        view->OnTimer(1);
        EXPECT_EQ(Off(Inner(1), kRed), 0);
        EXPECT_EQ(Off(Inner(2), kErase), 0);

        // Outline all, then erase all, within one period: the tick erases first.
        dlg.PressButton(IDC_SELECT_ALL);
        dlg.PressButton(IDC_CLEAR_ALL);
        view->OnTimer(1);
        // Green stays although the erase button was pressed last, while the red outline of
        // occurrence 1 is gone: it was not asked for again in this period.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Off(Outer(k), kGreen), 0) << k;
            EXPECT_EQ(Off(Inner(k), kErase), 0) << k;
        }
        EXPECT_EQ(view->m_nCurrentX, 5);  // erasing keeps the current occurrence
        EXPECT_EQ(view->m_nCurrentY, 2);
        PressOk(d);
    });
    view->OnChar(u'1');
    // Completes the 1 x 2 etalon, which runs the search and opens the dialog. The call returns
    // once the dialog has closed.
    view->OnChar(u'1');
    // The checks above sit in a queued answer; if the dialog never opened they would not run, and
    // this line makes that a failure.
    ASSERT_TRUE(modal.AllAnswersUsed());

    // The tick after the dialog closed erases every outline.
    view->OnTimer(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Off(Outer(k), kErase), 0) << k;
        EXPECT_EQ(Off(Inner(k), kErase), 0) << k;
    }
    view->OnTimer(1);  // nothing pending: nothing drawn
    EXPECT_EQ(Off(Outer(0), kErase), 0);
}

// The first cell follows from the last: column 5 - 2 + 1 = 4. The outer outline leaves a margin
// round the digits, and the inner one lies a pixel inside it, so both can be seen together.
TEST_F(Tovel3Outlines, OutlinesFrameTheOccurrenceCells)
{
    // Occurrence (row 2, column 5) of "11": cells at columns 4 and 5 of row 2.
    const Corners outer = OuterOutline(5, 2, 1, 2);
    const Point first = FrameCell(2, 4);
    const Point last = FrameCell(2, 5);
    EXPECT_EQ(outer.x1, first.x - 3);
    EXPECT_EQ(outer.y1, first.y - 1);
    EXPECT_EQ(outer.x2, last.x + 7);
    EXPECT_EQ(outer.y2, last.y + 14);
    const Corners inner = InnerOutline(5, 2, 1, 2);
    EXPECT_EQ(inner.x1, outer.x1 + 1);
    EXPECT_EQ(inner.y1, outer.y1 + 1);
    EXPECT_EQ(inner.x2, outer.x2 - 1);
    EXPECT_EQ(inner.y2, outer.y2 - 1);

    modal.AnswerDialog([this](QDialog& d) {
        static_cast<platform::Dialog&>(d).PressButton(IDC_SELECT_ALL);
        view->OnTimer(1);
        PressOk(d);
    });
    view->OnChar(u'1');
    view->OnChar(u'1');
    // Only the outlines turned green; nothing else on the screen did.
    int total = 0;
    for (int k = 0; k < 3; ++k) {
        const Corners c = Outer(k);
        // The horizontal sides count their corners and the vertical ones leave them out. With one
        // row y2 - y1 is 15, so each vertical side adds 14 pixels. The sums may be added up
        // because the three outlines share no pixel.
        total += 2 * (c.x2 - c.x1 + 1) + 2 * (c.y2 - c.y1 - 1);
        EXPECT_EQ(Off(c, kGreen), 0) << k;
    }
    EXPECT_EQ(CountColor(view->ComposeScreen(), kGreen), total);
}

// A window smaller than the drawing (a dense screen): making an occurrence on the
// frame's last row current scrolls the view behind the modal dialog until its
// outline is in sight, and one on the first row scrolls it back.
TEST(Tovel3KoorDialog, TheCurrentOutlineIsScrolledIntoSight)
{
    DrainMailbox();
    platform::ScriptedModal modal;
    // The view in its window as the program places it, the window smaller than the drawing.
    platform::FrameWindow frame;
    CTovel3View* view = FreshView().release();
    frame.SetView(view);
    modal.AnswerDialog(Size(32, 32));
    view->OnFrameSize();
    for (int i = 1; i <= 32; ++i)
        for (int j = 1; j <= 32; ++j)
            view->m_medium.SetFrameBit(i, j, (i == 1 || i == 32) && j <= 2);
    frame.resize(600, 300);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    const auto inSight = [&](int k) {
        const OccurrencePos p = view->m_medium.GetOccurrence(k);
        const Corners c = OuterOutline(p.x, p.y, 1, 2);
        const QRect outline(QPoint(kRightOnScreen + c.x1, c.y1), QPoint(kRightOnScreen + c.x2, c.y2));
        return QRect(view->ScrollPosition(), view->ClientRect().size()).contains(outline);
    };
    modal.AnswerDialog(Size(1, 2));
    modal.AnswerDialog(States(true));
    modal.AnswerDialog([&](QDialog& d) {
        auto& dlg = static_cast<CKoorDialog&>(d);
        ASSERT_EQ(view->m_medium.GetOccurrenceCount(), 2);
        EXPECT_TRUE(inSight(0));
        EXPECT_FALSE(inSight(1));
        for (const int line : {1, 0}) {
            PutCaretOnLine(d, line);
            dlg.PressButton(IDC_CURRENT);
            view->OnTimer(1);
            EXPECT_TRUE(inSight(line)) << line;
        }
        PressOk(d);
    });
    view->OnStartTest();
    view->OnChar(u'1');
    view->OnChar(u'1');
    EXPECT_TRUE(modal.AllAnswersUsed());
    DrainMailbox();
}

}  // namespace
