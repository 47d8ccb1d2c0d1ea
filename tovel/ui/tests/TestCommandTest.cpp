// The test command end to end through the scripted dialogs.
#include "DlgInDData.h"
#include "TovelResources.h"
#include "TovelTestSupport.h"

#include "platform/CrtRand.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tovel::test;
using namespace tovel;
using platform::ScriptedModal;

namespace {

// Records the screen at the moment a message box comes up.
class SnapshotModal : public ScriptedModal {
public:
    // Left empty, boxes are only recorded and answered; a test that sets it usually composes the
    // screen into a canvas of its own, captured by reference.
    std::function<void()> onBox;
    int MessageBox(const platform::MessageBoxRequest& request) override
    {
        // The hook must run before the base class handles the box, so that it sees the screen
        // exactly as the command left it when it asked for the message.
        if (onBox)
            onBox();
        return ScriptedModal::MessageBox(request);
    }
};

// Shared state of the tests: answers are queued on modal first, then view.OnTest() uses them up in
// order. The view is destroyed before the modal because members go in reverse order of
// declaration.
class TovelTestCommand : public ::testing::Test {
protected:
    void SetUp() override { platform::CrtRand::Seed(1); }  // as at the start of the program

    SnapshotModal modal;
    CTovelView view;
};

// Compared whole with the recorded text, so the line break must stay \n\r in this order.
const QString kWarning =
    QStringLiteral("Граничные сигналы были заданы неправильно,\n\rпоэтому результаты теста могут быть неверны.");

// The feature and medium a first random test must give: one value drawn up
// front, each feature digit the next value that is 0 or 1, then the digits
// column by column from bit 7 of each value.
struct RandomTest {
    QString feature;
    std::vector<std::vector<int>> digits;
    int nextAfterFeature = 0;  // the value drawn next when the command ends before the medium
    int nextAfterMedium = 0;   // ... and after the whole test
};
// Replays the draws of the command from seed 1 without calling the command. It seeds again before
// returning, so the caller starts from the first value of the sequence, and any values drawn
// before the call have no effect.
RandomTest ExpectedFirstRandomTest(int rows, int cols)
{
    platform::CrtRand::Seed(1);
    RandomTest t;
    int r = platform::CrtRand::Next();
    for (int k = 0; k < cols; ++k) {
        // Values above 1 are skipped, not reduced. If the generator gave 5, 1, 0, 7 for two
        // columns, 5 is dropped, the feature becomes "10", and 7 is drawn after the last digit and
        // never used.
        while (r > 1)
            r = platform::CrtRand::Next();
        t.feature += QString::number(r);
        r = platform::CrtRand::Next();
    }
    t.digits.assign(rows, std::vector<int>(cols));
    // The column loop is the outer one because each cell takes the next value; swapping the loops
    // would give the same values to other cells.
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i) {
            const int v = platform::CrtRand::Next();
            if (i == 0 && j == 0)
                t.nextAfterFeature = v;
            // Only bit 7 counts: 200 >> 7 is 1 and gives digit 1, while 300 >> 7 is 2 and gives
            // digit 0.
            t.digits[i][j] = (v >> 7) & 1;
        }
    t.nextAfterMedium = platform::CrtRand::Next();
    platform::CrtRand::Seed(1);
    return t;
}

TEST_F(TovelTestCommand, FirstRandomTestIsTheSameOnEveryStart)
{
    const RandomTest expected = ExpectedFirstRandomTest(32, 64);
    QString shown;
    modal.AnswerDialog(Size(32, 64));
    modal.AnswerDialog(States(false));
    // With no text given, the answer leaves the generated feature in the field and only notes it
    // in shown.
    modal.AnswerDialog(Feature(std::nullopt, &shown));
    modal.AnswerDialog(Bounds(kCorrect));
    view.OnTest();

    // Compares the position in the random sequence: one draw too many or too few in the command
    // would give another value here. It has to come before anything else that draws.
    EXPECT_EQ(platform::CrtRand::Next(), expected.nextAfterMedium);  // nothing drawn after the medium
    EXPECT_EQ(shown, expected.feature);
    ASSERT_EQ(shown.size(), 64);
    // The stored string is the feature digits plus one more for the kind of states, 0 for random
    // and 1 for by hand, so it has 65 characters here.
    EXPECT_EQ(view.m_strFeature, expected.feature + u'0');
    EXPECT_EQ(view.m_strBoundary, QStringLiteral("0011"));
    // ASSERT stops at the first wrong digit, so a shifted sequence gives one failure and not one
    // for each cell.
    for (int j = 0; j < 64; ++j)
        ASSERT_EQ(view.m_medium.GetFeature(j), expected.feature[j] == u'1' ? 1 : 0) << j;
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 64; ++j)
            ASSERT_EQ(view.m_medium.GetDigit(i, j), expected.digits[i][j]) << i << "," << j;
    EXPECT_EQ(view.m_medium.GetRows(), 32);
    EXPECT_EQ(view.m_medium.GetCols(), 64);
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_EQ(view.m_bMediumShown, 1);
    EXPECT_TRUE(view.m_medium.IsBoundaryCorrect());
    EXPECT_TRUE(modal.MessageBoxes().empty());
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Default), 1);  // the feature is ready
    EXPECT_TRUE(modal.AllAnswersUsed());
    EXPECT_FALSE(Flagged(view.m_medium.m_bMinimum, 32).empty());
}

// The command draws one value up front even when the states are entered by hand, so the next value
// after it must be the second of the sequence.
TEST_F(TovelTestCommand, TestByHandDrawsOneValueAndShowsTheResults)
{
    platform::CrtRand::Next();
    const int second = platform::CrtRand::Next();
    platform::CrtRand::Seed(1);

    // The rows are 101, 011 and 110, that is 5, 3 and 6, against the feature 100, that is 4. The
    // minimum is 3 in row 1 and the nearest greater is 5 in row 0.
    RunTest(modal, view, 3, 3, true, QStringLiteral("100"), kCorrect, QStringLiteral("101011110"));

    EXPECT_EQ(platform::CrtRand::Next(), second);
    EXPECT_EQ(view.m_strFeature, QStringLiteral("1001"));
    EXPECT_EQ(view.m_bManual, 1);
    // The ninth key fills the 3 x 3 medium, and that ends the entry and brings the results.
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_EQ(Flagged(view.m_medium.m_bMinimum, 3), std::set<int>{1});
    EXPECT_EQ(Flagged(view.m_medium.m_bNearestGreater, 3), std::set<int>{0});
    EXPECT_TRUE(modal.MessageBoxes().empty());
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Default), 0);
    EXPECT_EQ(modal.BeepCount(platform::BeepKind::Simple), 0);
}

// Pressing OK on the untouched dialogs gives a 32 x 32 random medium with all four boundary
// signals 0. These differ from kCorrect, so no row is marked and the warning comes.
TEST_F(TovelTestCommand, EveryDefaultShowsTheMediumWithoutMarksThenWarns)
{
    for (int k = 0; k < 4; ++k)
        modal.AnswerDialog(ScriptedModal::PressOk());
    platform::Canvas atWarning;
    modal.onBox = [&] { atWarning = view.ComposeScreen(); };
    view.OnTest();

    EXPECT_EQ(view.m_medium.GetRows(), 32);
    EXPECT_EQ(view.m_medium.GetCols(), 32);
    EXPECT_EQ(view.m_strFeature.size(), 33);
    EXPECT_TRUE(view.m_strFeature.endsWith(u'0'));  // random states
    EXPECT_EQ(view.m_strBoundary, QStringLiteral("0000"));
    ASSERT_EQ(modal.MessageTexts(), QStringList{kWarning});
    // This caption ends in a space, unlike the one for a refused feature, and the comparison is
    // exact.
    EXPECT_EQ(modal.MessageBoxes()[0].caption, QStringLiteral("Ошибка "));
    EXPECT_EQ(modal.MessageBoxes()[0].icon, platform::MsgIcon::Exclamation);
    ASSERT_FALSE(atWarning.IsNull());
    EXPECT_EQ(CountColor(atWarning, tovel::kRed), 0);
    EXPECT_EQ(CountColor(atWarning, tovel::kGreen), 0);
    // The feature line is already drawn when the warning comes.
    EXPECT_EQ(TextMismatch(atWarning, 17, 15 * 32 + 30, QString::number(view.m_medium.GetFeature(0)), LabelFont()), 0);
}

// One set of boundary signals with the results it must give. The sets hold row numbers counted
// from 0, and warned tells whether the message box must follow.
struct BoundaryCase {
    const char* name;
    Boundary boundary;
    std::set<int> minimum;
    std::set<int> nearestGreater;
    bool warned;
};
// GoogleTest finds this by argument type and prints the case name in failures in place of the raw
// bytes of the struct.
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class TovelBoundarySignals : public TovelTestCommand, public ::testing::WithParamInterface<BoundaryCase> {};

// The worked example (rows 101, 011, 110 against 100) with each set of signals:
// the results come as the signals give them, the warning after them.
TEST_P(TovelBoundarySignals, ResultsFollowTheSignalsAndWrongOnesAreWarnedAfter)
{
    const BoundaryCase& c = GetParam();
    platform::Canvas atWarning;
    modal.onBox = [&] { atWarning = view.ComposeScreen(); };
    RunTest(modal, view, 3, 3, true, QStringLiteral("100"), c.boundary, QStringLiteral("101011110"));

    EXPECT_EQ(Flagged(view.m_medium.m_bMinimum, 3), c.minimum);
    EXPECT_EQ(Flagged(view.m_medium.m_bNearestGreater, 3), c.nearestGreater);
    const platform::Canvas screen = view.ComposeScreen();
    for (int i = 0; i < 3; ++i) {
        // OutlineCount gives the pixels in the colour first and the size of the outline second. A
        // flagged row must have its whole outline in the colour and any other row not one pixel of
        // it.
        EXPECT_EQ(OutlineCount(screen, tovel::MinimumMark(i, 3), tovel::kRed).first,
                  c.minimum.count(i) ? OutlineCount(screen, tovel::MinimumMark(i, 3), tovel::kRed).second : 0);
        EXPECT_EQ(OutlineCount(screen, tovel::NearestGreaterMark(i, 3), tovel::kGreen).first,
                  c.nearestGreater.count(i)
                      ? OutlineCount(screen, tovel::NearestGreaterMark(i, 3), tovel::kGreen).second
                      : 0);
    }
    if (c.warned) {
        ASSERT_EQ(modal.MessageTexts(), QStringList{kWarning});
        EXPECT_EQ(atWarning.Image(), screen.Image());  // every result was drawn before it
    } else {
        EXPECT_TRUE(modal.MessageBoxes().empty());
    }
}

// The signals stand in the order φ(1), φ(2), φ(3), ξ, and every case but the first departs from 0,
// 0, 1, 1. Phi3Zero loses only the minimum and XiZero both results; Phi1One moves the nearest
// greater from row 0 to row 1, and Phi2One loses it.
INSTANTIATE_TEST_SUITE_P(Cases, TovelBoundarySignals,
                         ::testing::Values(BoundaryCase{"Correct", kCorrect, {1}, {0}, false},
                                           BoundaryCase{"AllZero", {0, 0, 0, 0}, {}, {}, true},
                                           BoundaryCase{"Phi3Zero", {0, 0, 0, 1}, {}, {0}, true},
                                           BoundaryCase{"XiZero", {0, 0, 1, 0}, {}, {}, true},
                                           BoundaryCase{"Phi1One", {1, 0, 1, 1}, {1}, {1}, true},
                                           BoundaryCase{"Phi2One", {0, 1, 1, 1}, {1}, {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// cancelAt is also the number of dialogs answered before the cancel. manual matters only from 2
// on, since before that the states dialog has not been confirmed.
struct CancelCase {
    const char* name;
    int cancelAt;  // 0 size, 1 states, 2 feature, 3 boundary
    bool manual;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class TovelCancelledTest : public TovelTestCommand, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(TovelCancelledTest, PutsTheSizeBackAndLeavesTheScreen)
{
    const CancelCase& c = GetParam();
    // A finished 3 x 3 test comes first, so that there is a size and a drawing to go back to. Its
    // feature 100 has 0 at index 1, where the new feature 11 has 1, which shows later whether the
    // new one reached the model.
    RunTest(modal, view, 3, 3, false, QStringLiteral("100"), kCorrect);
    const QImage before = view.ComposeScreen().Image();
    const int eventsBefore = modal.Log().size();
    // One value is drawn on every call; the random feature's values before its dialog.
    const RandomTest random = ExpectedFirstRandomTest(5, 7);
    platform::CrtRand::Next();
    const int second = platform::CrtRand::Next();
    // Working out the second value has moved the sequence on, so it is seeded again before the
    // command runs.
    platform::CrtRand::Seed(1);

    const std::vector<Answer> answers{Size(5, 7), States(c.manual), Feature(QStringLiteral("11")), Bounds(kCorrect)};
    // With cancelAt 2, the size and the states are answered and the cancel falls to the feature
    // dialog.
    for (int k = 0; k < c.cancelAt; ++k)
        modal.AnswerDialog(answers[k]);
    modal.AnswerDialog(ScriptedModal::PressCancel());
    view.OnTest();

    EXPECT_TRUE(modal.AllAnswersUsed());
    // Each dialog is one event, and a random feature adds the beep that announces it.
    // AtRandomFeature gives 2 + 1 + 1 = 4 events, AtFeatureByHand 3.
    EXPECT_EQ(modal.Log().size() - eventsBefore, c.cancelAt + 1 + (c.cancelAt >= 2 && !c.manual ? 1 : 0));
    EXPECT_EQ(view.m_medium.GetRows(), 3);
    EXPECT_EQ(view.m_medium.GetCols(), 3);
    EXPECT_EQ(view.m_bEntryMode, 0);
    EXPECT_EQ(view.ComposeScreen().Image(), before);
    // Only a cancel in the boundary dialog leaves the new feature in the model.
    EXPECT_EQ(view.m_medium.GetFeature(1), c.cancelAt == 3 ? 1 : 0);
    EXPECT_TRUE(modal.MessageBoxes().empty());
    EXPECT_EQ(platform::CrtRand::Next(), c.cancelAt >= 2 && !c.manual ? random.nextAfterFeature : second);
}

INSTANTIATE_TEST_SUITE_P(Cases, TovelCancelledTest,
                         ::testing::Values(CancelCase{"AtSize", 0, false}, CancelCase{"AtStates", 1, false},
                                           CancelCase{"AtRandomFeature", 2, false},
                                           CancelCase{"AtFeatureByHand", 2, true}, CancelCase{"AtBoundary", 3, false},
                                           CancelCase{"AtBoundaryByHand", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused feature brings the dialog up again with the refused text still in it, so two feature
// answers are queued for one command. The result 011 is the corrected 01 with 1 for states by
// hand, and no keys are typed, so entry mode stays on.
TEST_F(TovelTestCommand, WrongFeatureIsRefusedAndKeptForCorrection)
{
    QString shownAgain;
    modal.AnswerDialog(Size(2, 2));
    modal.AnswerDialog(States(true));
    modal.AnswerDialog(Feature(QStringLiteral("012")));
    modal.AnswerDialog(Feature(QStringLiteral("01"), &shownAgain));
    modal.AnswerDialog(Bounds(kCorrect));
    view.OnTest();

    EXPECT_EQ(shownAgain, QStringLiteral("012"));
    ASSERT_EQ(modal.MessageTexts(), QStringList{QStringLiteral("Введите двоичное число")});
    EXPECT_EQ(modal.MessageBoxes()[0].caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(modal.MessageBoxes()[0].icon, platform::MsgIcon::Stop);
    EXPECT_EQ(modal.MessageBoxes()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(view.m_strFeature, QStringLiteral("011"));
    EXPECT_EQ(view.m_bEntryMode, 1);
}

// The cancel here answers the dialog that comes back after the refusal; it must undo the 4 x 4
// size just as a cancel at the first showing does.
TEST_F(TovelTestCommand, WrongFeatureThenCancelEndsTheTest)
{
    RunTest(modal, view, 3, 3, false, QStringLiteral("100"), kCorrect);
    const QImage before = view.ComposeScreen().Image();
    modal.AnswerDialog(Size(4, 4));
    modal.AnswerDialog(States(false));
    modal.AnswerDialog(Feature(QStringLiteral("1x")));
    modal.AnswerDialog(ScriptedModal::PressCancel());
    view.OnTest();
    EXPECT_EQ(modal.MessageTexts().size(), 1);
    EXPECT_EQ(view.m_medium.GetRows(), 3);
    EXPECT_EQ(view.ComposeScreen().Image(), before);
}

TEST_F(TovelTestCommand, FeatureFieldTakesAtMostSixtyFourDigits)
{
    QString shown;
    modal.AnswerDialog(Size(1, 64));
    modal.AnswerDialog(States(true));
    // Of the 70 digits the field keeps 64, and the digit for states by hand follows them in
    // m_strFeature.
    modal.AnswerDialog(Feature(QString(70, u'1')));
    modal.AnswerDialog(Bounds(kCorrect));
    view.OnTest();
    EXPECT_EQ(view.m_strFeature, QString(64, u'1') + u'1');
}

TEST_F(TovelTestCommand, EmptyFeatureIsZero)
{
    // QString() is an empty text, not a missing one, so the answer clears the field. The rows 00,
    // 01 and 10 are compared with 0.
    RunTest(modal, view, 3, 2, true, QString(), kCorrect, QStringLiteral("000110"));
    EXPECT_EQ(Flagged(view.m_medium.m_bNearestGreater, 3), std::set<int>{1});  // the smallest nonzero row
    EXPECT_EQ(Flagged(view.m_medium.m_bMinimum, 3), std::set<int>{0});
}

TEST_F(TovelTestCommand, SizeDialogRefusesOutOfRangeAndAlwaysOpensAt32)
{
    struct Field {
        int rows, cols;
        QString message;
    };
    const Field refused[] = {{0, 5, platform::IntegerRangeMessage(1, 32)},
                             {33, 5, platform::IntegerRangeMessage(1, 32)},
                             {5, 65, platform::IntegerRangeMessage(1, 64)},
                             {40, 0, platform::IntegerRangeMessage(1, 64)}};  // columns checked first
    QStringList expected;
    // All four refusals and the cancel after them are used up by a single OnTest call, because a
    // refused size does not end the command.
    for (const Field& f : refused) {
        modal.AnswerDialog(Size(f.rows, f.cols));
        expected << f.message;
    }
    QString rowsShown, colsShown;
    modal.AnswerDialog([&](QDialog& d) {
        rowsShown = platform::ControlText(*platform::FindControl(d, tovel::IDC_SIZE_ROWS));
        colsShown = platform::ControlText(*platform::FindControl(d, tovel::IDC_SIZE_COLS));
        static_cast<platform::Dialog&>(d).PressButton(platform::IDCANCEL);
    });
    view.OnTest();
    EXPECT_EQ(modal.MessageTexts(), expected);
    // The refused values stay in the open dialog; a new test opens at 32 x 32 again.
    modal.AnswerDialog([&](QDialog& d) {
        rowsShown = platform::ControlText(*platform::FindControl(d, tovel::IDC_SIZE_ROWS));
        colsShown = platform::ControlText(*platform::FindControl(d, tovel::IDC_SIZE_COLS));
        static_cast<platform::Dialog&>(d).PressButton(platform::IDCANCEL);
    });
    view.OnTest();
    EXPECT_EQ(rowsShown, QStringLiteral("32"));
    EXPECT_EQ(colsShown, QStringLiteral("32"));
}

TEST_F(TovelTestCommand, CommandTestReachesTheView)
{
    modal.AnswerDialog(ScriptedModal::PressCancel());
    EXPECT_TRUE(view.OnCommand(tovel::ID_TEST));
    EXPECT_EQ(modal.Log(), QStringList{QStringLiteral("dialog 136")});
}

// One key of the four that a 2 x 2 medium needs leaves the entry unfinished. OnTest must then
// return without a dialog, a beep or a message, so the event log keeps its length.
TEST_F(TovelTestCommand, TestCommandIsIgnoredDuringEntry)
{
    RunTest(modal, view, 2, 2, true, QStringLiteral("1"), kCorrect, QStringLiteral("1"));
    ASSERT_EQ(view.m_bEntryMode, 1);
    const int events = modal.Log().size();
    view.OnTest();
    EXPECT_EQ(modal.Log().size(), events);
    EXPECT_EQ(modal.UnansweredDialogs(), 0);
}

TEST(DlgInDData, HasNoCloseBox)
{
    CDlgInDData dlg;
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(DlgInDData, IsBinary)
{
    // The result is 0 for an accepted text and -1 for a refused one, so it must not be read as a
    // bool. Empty text is accepted, while spaces, letters and a line break are not.
    const std::pair<const char*, int> cases[] = {{"", 0},    {"0", 0},   {"0110", 0}, {"012", -1},
                                                 {" 1", -1}, {"1a", -1}, {"1\n", -1}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CDlgInDData::IsBinary(QString::fromUtf8(text)), expected) << text;
}

}  // namespace
