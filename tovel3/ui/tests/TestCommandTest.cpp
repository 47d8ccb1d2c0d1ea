// The frame-size and test commands end to end through the scripted dialogs.
#include "Tovel3TestSupport.h"

#include "platform/DataExchange.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

using namespace tovel3::test;
using namespace tovel3;

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (row, column)

// Occurrences by their definition: every etalon bit equals the frame bit under it.
Cells Occurrences(const Bits& frame, const Bits& etalon)
{
    // Each pair is the 1-based bottom-right cell of a match. Starting at (n, m) keeps the etalon
    // inside the frame: for a 2 x 2 etalon, (5, 7) compares frame indices 3 and 4 with 5 and 6.
    // Pairs come out row by row, and the list test relies on that order.
    Cells found;
    const int rows = static_cast<int>(frame.size());
    const int cols = static_cast<int>(frame[0].size());
    const int n = static_cast<int>(etalon.size());
    const int m = static_cast<int>(etalon[0].size());
    for (int i = n; i <= rows; ++i)
        for (int j = m; j <= cols; ++j) {
            // ok also stands in both inner loop conditions, so the comparison stops at the first
            // differing bit.
            bool ok = true;
            for (int t = 0; t < n && ok; ++t)
                for (int k = 0; k < m && ok; ++k)
                    ok = etalon[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] ==
                         frame[static_cast<std::size_t>(i - n + t)][static_cast<std::size_t>(j - m + k)];
            if (ok)
                found.emplace_back(i, j);
        }
    return found;
}

QString EditText(QDialog& d, int id) { return platform::Control<QLineEdit>(d, id)->text(); }

class Tovel3Commands : public ::testing::Test {
protected:
    void SetUp() override { DrainMailbox(); }

    platform::ScriptedModal modal;
    std::unique_ptr<CTovel3View> view = FreshView();
};

TEST_F(Tovel3Commands, FrameSizeOpensAt32EveryTimeAndCancelChangesNothing)
{
    std::vector<std::pair<QString, QString>> shown;
    // Notes what the fields hold on opening, so it must run before an answer types over them.
    auto note = [&shown](QDialog& d) { shown.emplace_back(EditText(d, IDC_SIZE_ROWS), EditText(d, IDC_SIZE_COLS)); };
    modal.AnswerDialog([&](QDialog& d) {
        note(d);
        Size(5, 7)(d);
    });
    view->OnFrameSize();
    // Taken after the 5 x 7 frame is in place; the cancelled second dialog must leave this same
    // picture.
    const QImage after = view->ComposeScreen().Image();
    modal.AnswerDialog([&](QDialog& d) {
        note(d);
        static_cast<platform::Dialog&>(d).PressButton(platform::IDCANCEL);
    });
    view->OnFrameSize();
    const std::pair<QString, QString> full{QStringLiteral("32"), QStringLiteral("32")};
    // The second dialog also opens at 32 x 32, although the frame is 5 x 7 by then. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(shown, (std::vector{full, full}));
    EXPECT_EQ(view->m_medium.GetFrameRows(), 5);
    EXPECT_EQ(view->m_medium.GetFrameCols(), 7);
    EXPECT_EQ(view->ComposeScreen().Image(), after);
}

// One refused size entry and the range its message must name. The range depends on the dialog: 1
// to 32 for the frame, 1 to the frame's own size for the etalon.
struct Refusal {
    const char* name;
    bool etalon;  // the etalon-size dialog after a 5 x 7 frame, else the frame-size dialog
    const char* rows;
    const char* cols;
    int minValue, maxValue;  // of the one message; 0, 0: not an integer at all
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class Tovel3SizeRefusals : public Tovel3Commands, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Tovel3SizeRefusals, RefuseWithTheRangeAndStayOpen)
{
    const Refusal& c = GetParam();
    if (c.etalon) {
        // Shrinks the frame first, so that the etalon limits become 5 rows and 7 columns instead
        // of 32.
        modal.AnswerDialog(Size(5, 7));
        view->OnFrameSize();
    }
    std::pair<QString, QString> opened;
    // This answer presses OK with the refused values. The dialog stays open and takes the next
    // queued answer, so one command uses up two size answers.
    modal.AnswerDialog([&](QDialog& d) {
        opened = {EditText(d, IDC_SIZE_ROWS), EditText(d, IDC_SIZE_COLS)};
        platform::ScriptedModal::FillAndOk(
            {{IDC_SIZE_ROWS, QString::fromUtf8(c.rows)}, {IDC_SIZE_COLS, QString::fromUtf8(c.cols)}})(d);
    });
    modal.AnswerDialog(Size(2, 3));  // the corrected answer closes the dialog
    if (c.etalon) {
        modal.AnswerDialog(platform::ScriptedModal::PressCancel());  // the settings
        view->OnStartTest();
        // Unlike the frame-size dialog, the etalon dialog opens with the current frame size.
        EXPECT_EQ(opened, std::pair(QStringLiteral("5"), QStringLiteral("7")));
        EXPECT_EQ(view->m_medium.GetEtalonRows(), 2);
        EXPECT_EQ(view->m_medium.GetEtalonCols(), 3);
    } else {
        view->OnFrameSize();
        EXPECT_EQ(view->m_medium.GetFrameRows(), 2);
        EXPECT_EQ(view->m_medium.GetFrameCols(), 3);
    }
    const QString message =
        c.maxValue == 0 ? platform::IntegerMessage() : platform::IntegerRangeMessage(c.minValue, c.maxValue);
    // The whole list is compared, so the refused answer must give exactly one message and the
    // corrected one none.
    EXPECT_EQ(modal.MessageTexts(), QStringList{message});
    EXPECT_TRUE(modal.AllAnswersUsed());
}

// The too-large values lie just past the limit: 33 against 32, and 6 and 8 against a 5 x 7 frame.
// An empty field is refused as not being an integer, before any range applies, hence 0, 0.
INSTANTIATE_TEST_SUITE_P(Sizes, Tovel3SizeRefusals,
                         ::testing::Values(Refusal{"FrameZeroRows", false, "0", "5", 1, 32},
                                           Refusal{"FrameTooManyColumns", false, "5", "33", 1, 32},
                                           Refusal{"FrameEmptyRows", false, "", "5", 0, 0},
                                           Refusal{"EtalonMoreRowsThanTheFrame", true, "6", "7", 1, 5},
                                           Refusal{"EtalonMoreColumnsThanTheFrame", true, "5", "8", 1, 7},
                                           // The columns are checked first.
                                           Refusal{"EtalonBothTooBigNamesTheColumns", true, "6", "8", 1, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tovel3Commands, CancellingTheSettingsLeavesThePanels)
{
    const QImage before = view->ComposeScreen().Image();
    modal.AnswerDialog(Size(3, 4));
    modal.AnswerDialog(platform::ScriptedModal::PressCancel());
    view->OnStartTest();
    EXPECT_EQ(view->ComposeScreen().Image(), before);
    EXPECT_EQ(view->m_bEntryMode, 0);
    // Confirming the random choice sets this to 0; cancelling must leave it at -1.
    EXPECT_EQ(view->m_nStateMode, -1);
    EXPECT_EQ(view->m_medium.GetEtalonRows(), 3);  // taken at once
    EXPECT_EQ(view->m_medium.GetEtalonCols(), 4);
}

TEST_F(Tovel3Commands, RandomTestDrawsTheEtalonAndListsItsOccurrences)
{
    // Predicts the view's random numbers. FreshView also seeds with 1 and the view's frame takes
    // the first 32 x 32 bits, so a second run from the same seed gives that frame and then the
    // four etalon bits.
    platform::CrtRand::Seed(1);
    const Bits frame = DrawBits(32, 32);
    const Bits etalon = DrawBits(2, 2);
    const Cells expected = Occurrences(frame, etalon);
    // With no occurrence the command shows a message instead of the list, which would leave the
    // third answer unused and lines[0] below without an element.
    ASSERT_FALSE(expected.empty());
    platform::CrtRand::Seed(1);
    // Drawn and thrown away: these 1024 bits put the generator back where the view's construction
    // left it, so the command draws the etalon predicted above.
    DrawBits(32, 32);

    QString total, current, list;
    modal.AnswerDialog(Size(2, 2));
    modal.AnswerDialog(States(false));
    // Reads the controls while the dialog is open, since they belong to it.
    modal.AnswerDialog([&](QDialog& d) {
        total = platform::ControlText(*platform::FindControl(d, IDC_TOTAL_TEXT));
        current = platform::ControlText(*platform::FindControl(d, IDC_CURRENT_TEXT));
        list = platform::Control<QPlainTextEdit>(d, IDC_OCCURRENCES)->toPlainText();
        PressOk(d);
    });
    view->OnStartTest();
    ASSERT_TRUE(modal.AllAnswersUsed());
    EXPECT_EQ(view->m_nStateMode, 0);
    EXPECT_EQ(view->m_bEntryMode, 0);

    const platform::Canvas screen = view->ComposeScreen();
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 2; ++k) {
            const QString bit =
                QString::number(etalon[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)]);
            const Point p = EtalonCell(t, k);
            EXPECT_EQ(TextMismatch(screen, p.x, p.y, bit, view->m_fontDigits), 0) << t << "," << k;
        }
    EXPECT_EQ(TextMismatch(screen, kLabel.x, kLabel.y, QStringLiteral("Элемент:"), view->m_fontLabel), 0);

    QStringList lines;
    // Lines are padded to 13 characters: "[2;2]" is followed by eight spaces, "[12;30]" by six.
    // The padding is part of the comparison.
    for (const auto& [row, col] : expected)
        lines << QStringLiteral("[%1;%2]").arg(row).arg(col).leftJustified(13);
    EXPECT_EQ(list, lines.join(u'\n'));
    EXPECT_EQ(total, QString::number(expected.size()));
    // The current field starts on the first occurrence and shows the first eight characters of its
    // line, so "[2;2]" keeps three trailing spaces.
    EXPECT_EQ(current, lines[0].left(8));
    // Closing the dialog asks the next tick to erase, and the text is used up.
    EXPECT_EQ(g_bClearPending, 1);
    EXPECT_TRUE(view->m_medium.GetOccurrenceText().empty());
    EXPECT_TRUE(view->m_timer.IsSet(1));
}

TEST_F(Tovel3Commands, NoOccurrenceIsOnlyAMessage)
{
    // A frame of one cell makes a miss certain: typing the opposite of its only bit leaves nothing
    // to match.
    modal.AnswerDialog(Size(1, 1));
    view->OnFrameSize();
    const int bit = view->m_medium.GetFrameBit(1, 1);
    modal.AnswerDialog(Size(1, 1));
    modal.AnswerDialog(States(true));
    view->OnStartTest();
    // Fills the only cell, so the search and its message box run inside this call.
    view->OnChar(bit ? u'0' : u'1');
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral(" Нет вхождения  "));
    EXPECT_EQ(modal.MessageBoxes()[0].caption, QStringLiteral("Сообщение"));
    EXPECT_EQ(modal.MessageBoxes()[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(modal.MessageBoxes()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_FALSE(modal.Log().contains(QStringLiteral("dialog %1").arg(IDD_KOOR)));
    // Without a list there is nothing to outline or erase, so neither the timer nor the clear
    // request may be set.
    EXPECT_FALSE(view->m_timer.IsSet(1));
    EXPECT_EQ(g_bClearPending, 0);
}

}  // namespace
