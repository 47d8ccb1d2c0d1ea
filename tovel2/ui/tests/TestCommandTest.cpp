// The test command end to end through the scripted dialogs.
#include "Tovel2TestSupport.h"

#include "platform/CrtRand.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

using namespace tovel2::test;
using namespace tovel2;
using platform::ScriptedModal;

namespace {

// Fixture for whole runs of the test command: answers are queued in modal, the command is run on
// the view, and the boxes, counters and matrix are checked afterwards.
class Tovel2TestCommand : public ::testing::Test {
protected:
    void SetUp() override { platform::CrtRand::Seed(1); }  // as at the start of the program

    ScriptedModal modal;
    CTovel2View view;
};

// The matrix a first random test must give: column by column, one value of the
// generator per cell, bit 7 of it; a column without a 1 gets it in its last row.
std::vector<std::vector<int>> ExpectedFirstMatrix(int rows, int cols)
{
    platform::CrtRand::Seed(1);
    std::vector<std::vector<int>> d(rows, std::vector<int>(cols));
    // The columns must be the outer loop, since each cell takes the next value of the generator
    // and another order would give a different matrix.
    for (int j = 0; j < cols; ++j) {
        bool any = false;
        for (int i = 0; i < rows; ++i) {
            // A value of 200 gives 200 >> 7 = 1 and so a 1; 300 gives 2, whose lowest bit is 0.
            d[i][j] = (platform::CrtRand::Next() >> 7) & 1;
            any = any || d[i][j];
        }
        if (!any)
            d[rows - 1][j] = 1;
    }
    // Leaves the generator at its starting point, so a caller's next random test does not depend
    // on how many values were drawn here.
    platform::CrtRand::Seed(1);
    return d;
}

TEST_F(Tovel2TestCommand, DefaultsLoopAndTheNextReportCountsTheFailure)
{
    // One bare OK for each of the three dialogs, size, states and settings, keeps their defaults,
    // which give a 10x15 random matrix.
    modal.AnswerDialog(ScriptedModal::PressOk());
    modal.AnswerDialog(ScriptedModal::PressOk());
    modal.AnswerDialog(ScriptedModal::PressOk());
    view.OnTest();
    EXPECT_EQ(Matrix(view), ExpectedFirstMatrix(10, 15));
    EXPECT_EQ(modal.MessageTexts(), QStringList{kLoopText});
    const platform::MessageBoxRequest& box = modal.MessageBoxes().at(0);
    EXPECT_EQ(box.caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(box.icon, platform::MsgIcon::Stop);
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    // ξ0 = 1 keeps every column from being exhausted.
    EXPECT_EQ(view.m_medium.m_nColPasses, CCoverMedium::kPassLimit + 1);

    RunTest(modal, view, 4, 5, false, kCorrect);
    // The looped run showed no report of its own; its failure first appears in the report of the
    // second test, as 2 runs and 1 failure.
    EXPECT_EQ(modal.MessageTexts(), (QStringList{kLoopText, ReportText(2, 1)}));
    const platform::MessageBoxRequest& report = modal.MessageBoxes().back();
    EXPECT_EQ(report.caption, QStringLiteral("Отчет"));
    EXPECT_EQ(report.icon, platform::MsgIcon::Information);
}

// One run and what it must leave behind. Every case gets a new view, so the run counter is always
// 1 afterwards and failures is 0 or 1.
struct OutcomeCase {
    const char* name;
    int rows, cols;
    Settings settings;
    QStringList messages;  // after the command
    int failures;
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class Tovel2Outcomes : public Tovel2TestCommand, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Tovel2Outcomes, ReportsWhatTheRunGives)
{
    const OutcomeCase& c = GetParam();
    RunTest(modal, view, c.rows, c.cols, false, c.settings);
    EXPECT_EQ(modal.MessageTexts(), c.messages);
    EXPECT_EQ(view.m_nRuns, 1);
    EXPECT_EQ(view.m_nFailures, c.failures);
}

// A correct run shows only the report, a wrong result shows its own message and then the report,
// and a looped run shows only the loop message.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tovel2Outcomes,
    ::testing::Values(OutcomeCase{"CorrectSettings", 10, 15, kCorrect, {ReportText(1, 0)}, 0},
                      // A random single row is all 1s, so row 1 alone covers it, even with y = 1.
                      OutcomeCase{"TriggersSetOnOneRow", 1, 20, {1, 0, 0, 1}, {kWrongText, ReportText(1, 1)}, 1},
                      OutcomeCase{"MaskZero", 10, 15, {0, 0, 0, 0}, {kLoopText}, 1},
                      OutcomeCase{"PhiOne", 10, 15, {1, 1, 0, 0}, {kLoopText}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tovel2TestCommand, RandomFillGivesEveryColumnAOne)
{
    // With one row, the first row is also the last, so every cell must become 1. With two rows, a
    // column drawn as two zeros gets its 1 in the second.
    for (const auto& [rows, cols] : {std::pair{1, 64}, std::pair{2, 64}, std::pair{32, 64}, std::pair{3, 1}}) {
        platform::CrtRand::Seed(1);
        RunTest(modal, view, rows, cols, false, kCorrect);
        const auto d = Matrix(view);
        ASSERT_EQ(d, ExpectedFirstMatrix(rows, cols)) << rows << "x" << cols;
        for (int j = 0; j < cols; ++j) {
            // Counts the ones directly, so the rule is checked apart from the expected matrix.
            int ones = 0;
            for (int i = 0; i < rows; ++i)
                ones += d[i][j];
            EXPECT_GT(ones, 0) << rows << "x" << cols << " column " << j;
        }
    }
}

struct CancelCase {
    const char* name;
    int answered;  // dialogs confirmed before the one that is cancelled
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class Tovel2Cancel : public Tovel2TestCommand, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(Tovel2Cancel, ChangesNothingAndCountsNoTest)
{
    RunTest(modal, view, 3, 4, false, kCorrect);
    const platform::Canvas before = view.ComposeScreen();
    const auto matrix = Matrix(view);
    // Drawing this value moves the generator on. Seeding again and repeating the same test brings
    // it back to the point where next is the value due, and leaves two runs counted.
    const int next = platform::CrtRand::Next();
    platform::CrtRand::Seed(1);
    RunTest(modal, view, 3, 4, false, kCorrect);  // the same again, so the generator stands where it did
    const int messages = static_cast<int>(modal.MessageTexts().size());

    // 7x9 differs from the 3x4 on show, so a size taken over before the last dialog was confirmed
    // would be noticed.
    const Answer answers[] = {Size(7, 9), States(false), Set(kCorrect)};
    for (int k = 0; k < GetParam().answered; ++k)
        modal.AnswerDialog(answers[k]);
    // The first dialog without a queued answer is the cancelled one. With answered = 1, the size
    // is confirmed and the states dialog is cancelled.
    view.OnTest();
    EXPECT_EQ(modal.UnansweredDialogs(), 1);
    EXPECT_EQ(view.m_nRuns, 2);
    EXPECT_EQ(view.m_medium.GetRows(), 3);
    EXPECT_EQ(view.m_medium.GetCols(), 4);
    EXPECT_EQ(Matrix(view), matrix);
    EXPECT_EQ(view.ComposeScreen().Image(), before.Image());
    EXPECT_EQ(modal.MessageTexts().size(), messages);
    // Equal only if the cancelled command drew nothing from the generator.
    EXPECT_EQ(platform::CrtRand::Next(), next);
}

INSTANTIATE_TEST_SUITE_P(Cases, Tovel2Cancel,
                         ::testing::Values(CancelCase{"Size", 0}, CancelCase{"States", 1}, CancelCase{"Settings", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tovel2TestCommand, IgnoredDuringKeyboardEntry)
{
    RunTest(modal, view, 2, 2, true, kCorrect);
    ASSERT_EQ(view.m_bEntryMode, 1);
    modal.AnswerDialog(Size(5, 5));
    view.OnTest();
    // The queued size is still unused and no dialog went without an answer, so the command opened
    // none.
    EXPECT_FALSE(modal.AllAnswersUsed());
    EXPECT_EQ(modal.UnansweredDialogs(), 0);
    EXPECT_EQ(view.m_nRuns, 1);
    EXPECT_EQ(view.m_bEntryMode, 1);
}

}  // namespace
