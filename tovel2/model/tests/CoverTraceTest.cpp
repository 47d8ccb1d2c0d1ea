/*
 * Checks the recorded trace against the medium it was made from. Random matrices are run twice,
 * traced and plain; the final states are compared field by field, and each recorded action is
 * checked against the snapshots on both sides of it. A small worked matrix fixes which columns and
 * rows are chosen, in which pass, and how many actions the run takes. Settings that never settle
 * check that recording stops at the first repeat and that the actions left out are counted.
 */
#include "tovel2/CoverTrace.h"

#include "CoverFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tovel2;
using namespace tovel2::test;

namespace {

// A valid matrix: every column holds a 1.
std::vector<std::string> RandomMatrix(unsigned seed, int n, int m)
{
    // The seed makes a case repeatable with one standard library; another library's distributions
    // may turn the same seed into other digits.
    std::mt19937 gen(seed);
    std::bernoulli_distribution one(0.4);
    std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(m), '0'));
    for (auto& r : rows)
        for (auto& c : r)
            c = one(gen) ? '1' : '0';
    // No row could cover a column of zeros, so such a column gets a 1 in a random row. Columns
    // that already hold one are left alone and draw nothing from the generator.
    for (int j = 0; j < m; ++j) {
        bool any = false;
        for (const auto& r : rows)
            any = any || r[static_cast<std::size_t>(j)] == '1';
        if (!any)
            rows[static_cast<std::size_t>(std::uniform_int_distribution(0, n - 1)(gen))][static_cast<std::size_t>(j)] =
                '1';
    }
    return rows;
}

// Compares what the medium itself stores. The signals xi and phi and the chosen column and row of
// the step are not compared here, as the Recorder takes them from the events.
void ExpectStateIsRunOf(const CoverState& s, const CCoverMedium& md)
{
    // The sizes are asserted first because the loops below index both sides by them.
    ASSERT_EQ(s.rows, md.m_nRows);
    ASSERT_EQ(s.cols, md.m_nCols);
    EXPECT_EQ(s.colPasses, md.m_nColPasses);
    EXPECT_EQ(s.rowPasses, md.m_nRowPasses);
    EXPECT_EQ(s.steps, md.m_nSteps);
    for (int i = 1; i <= s.rows; ++i) {
        EXPECT_EQ(s.InCover(i), md.m_bInCover[i]) << "row " << i;
        EXPECT_EQ(s.ChosenCol(i), md.m_nChosenCol[i]) << "row " << i;
        EXPECT_EQ(s.FirstCol(i), md.m_nFirstCol[i]) << "row " << i;
        for (int j = 1; j <= s.cols; ++j) {
            EXPECT_EQ(s.ColTrig(i, j), md.m_nColTrig[i][j]) << i << "," << j;
            EXPECT_EQ(s.RowTrig(i, j), md.m_nRowTrig[i][j]) << i << "," << j;
        }
    }
    for (int j = 1; j <= s.cols; ++j) {
        EXPECT_EQ(s.Mask(j), md.m_nMask[j]) << "column " << j;
        EXPECT_EQ(s.FirstRow(j), md.m_nFirstRow[j]) << "column " << j;
    }
}

// Every element action obeys its rule, reads the trigger the state before it
// held, leaves its output and reloaded trigger in the state after it, and comes
// in the order the passes run: rows down a column, columns left to right (and
// the reverse roles in the row phase).
void ExpectActionsFollowTheRules(const CCoverTrace& trace)
{
    const auto& steps = trace.Steps();
    // Starts at 1 because each action needs the snapshot before it. In a trace with actions left
    // out, the gap lies just before the closing action, which none of the branches below examines,
    // so the neighbours they compare did follow each other in the run.
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const CoverEvent& e = steps[k].event;
        const CoverState& before = steps[k - 1].state;
        const CoverState& after = steps[k].state;
        const CoverEvent& prev = steps[k - 1].event;
        if (e.kind == CoverEventKind::ColumnElement) {
            ASSERT_EQ(e.digit, trace.Digit(e.row, e.col));
            // The signal turns to 1 at a digit 1 whose trigger is 0 and stays 1 from there down.
            // With in 0 and digit 1, trigger 0 gives 0 | (1 & 1) = 1, while trigger 1 gives 0 and
            // lets the search go on.
            ASSERT_EQ(e.out, e.in | (e.digit & (1 - e.trigger))) << "step " << k;
            ASSERT_EQ(e.trigger, before.ColTrig(e.row, e.col)) << "step " << k;
            ASSERT_EQ(after.ColTrig(e.row, e.col), e.newTrigger) << "step " << k;
            ASSERT_EQ(after.Xi(e.row, e.col), e.out) << "step " << k;
            // The top element has no neighbour above and takes the boundary signal. It may follow
            // only the end of the column to its left or, in column 1, the start of the phase or a
            // repeated pass.
            if (e.row == 1) {
                ASSERT_EQ(e.in, trace.Xi0());
                const bool fromPrevColumn = prev.kind == CoverEventKind::ColumnEnd && prev.col == e.col - 1;
                const bool passStart = e.col == 1 && (prev.kind == CoverEventKind::ColumnPhaseStart ||
                                                      prev.kind == CoverEventKind::ColumnPassAgain);
                ASSERT_TRUE(fromPrevColumn || passStart) << "step " << k;
            } else {
                ASSERT_EQ(prev.kind, CoverEventKind::ColumnElement) << "step " << k;
                ASSERT_EQ(prev.row, e.row - 1);
                ASSERT_EQ(prev.col, e.col);
                ASSERT_EQ(e.in, prev.out) << "step " << k;
            }
        } else if (e.kind == CoverEventKind::RowElement) {
            ASSERT_EQ(e.digit, trace.Digit(e.row, e.col));
            // The row phase looks for zeros instead: in 0, digit 0 and trigger 0 give 1, while a
            // digit 1 passes the incoming signal on whatever its trigger holds.
            ASSERT_EQ(e.out, e.in | ((1 - e.digit) & (1 - e.trigger))) << "step " << k;
            ASSERT_EQ(e.trigger, before.RowTrig(e.row, e.col)) << "step " << k;
            ASSERT_EQ(after.RowTrig(e.row, e.col), e.newTrigger) << "step " << k;
            ASSERT_EQ(after.Phi(e.row, e.col), e.out) << "step " << k;
            if (e.col == 1) {
                ASSERT_EQ(e.in, trace.Phi0());
                const bool fromPrevRow = prev.kind == CoverEventKind::RowEnd && prev.row == e.row - 1;
                const bool passStart = e.row == 1 && (prev.kind == CoverEventKind::RowPhaseStart ||
                                                      prev.kind == CoverEventKind::RowPassAgain);
                ASSERT_TRUE(fromPrevRow || passStart) << "step " << k;
            } else {
                ASSERT_EQ(prev.kind, CoverEventKind::RowElement) << "step " << k;
                ASSERT_EQ(prev.row, e.row);
                ASSERT_EQ(prev.col, e.col - 1);
                ASSERT_EQ(e.in, prev.out) << "step " << k;
            }
        } else if (e.kind == CoverEventKind::ColumnEnd) {
            ASSERT_EQ(prev.kind, CoverEventKind::ColumnElement);
            ASSERT_EQ(prev.row, trace.Rows());
            ASSERT_EQ(e.out, prev.out);
            // One past the last row means that no signal left the column, 5 in a matrix of 4 rows.
            // Comparing the two conditions checks both directions at once.
            ASSERT_EQ(after.FirstRow(e.col) == trace.Rows() + 1, e.out == 0) << "step " << k;
        } else if (e.kind == CoverEventKind::ColumnChosen) {
            // A column can be chosen once its signal came out as 0, and its digits then become
            // C(i), the rows that can cover it.
            ASSERT_EQ(after.FirstRow(e.col), trace.Rows() + 1) << "step " << k;
            for (int i = 1; i <= trace.Rows(); ++i)
                ASSERT_EQ(after.ChosenCol(i), trace.Digit(i, e.col));
        } else if (e.kind == CoverEventKind::RowChosen) {
            // The same test by rows: one past the last column means that phi came out of the row
            // as 0.
            ASSERT_EQ(after.FirstCol(e.row), trace.Cols() + 1) << "step " << k;
            ASSERT_EQ(after.InCover(e.row), 1);
            // The chosen row clears the mask where it holds a 1: mask 11111 and row 01110 leave
            // 10001. Columns already cleared stay cleared.
            for (int j = 1; j <= trace.Cols(); ++j)
                ASSERT_EQ(after.Mask(j), before.Mask(j) & (1 - trace.Digit(e.row, j)));
        }
    }
}

struct RandomCase {
    unsigned seed;
    int rows, cols;
    Settings settings;
};

class CoverTraceRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(CoverTraceRandom, LastStateIsTheModelsRunAndEveryActionFollowsItsRule)
{
    const RandomCase& c = GetParam();
    const auto rows = RandomMatrix(c.seed, c.rows, c.cols);
    CCoverMedium traced;
    Load(traced, rows, c.settings);
    const CCoverTrace trace = CCoverTrace::Record(traced);

    // The same matrix runs again without an observer, so a difference would show that recording
    // disturbs the run.
    CCoverMedium plain;
    Load(plain, rows, c.settings);
    const bool covered = plain.Run();

    // Asserted, as front() and back() on an empty vector are undefined.
    ASSERT_FALSE(trace.Steps().empty());
    EXPECT_EQ(trace.Covered(), covered);
    EXPECT_EQ(trace.Steps().front().event.kind, CoverEventKind::RunStart);
    EXPECT_EQ(trace.Steps().back().event.kind, covered ? CoverEventKind::Covered : CoverEventKind::Looped);
    ExpectStateIsRunOf(trace.Steps().back().state, plain);
    // The traced medium itself keeps the same results.
    EXPECT_EQ(std::vector(traced.m_bInCover, traced.m_bInCover + 34),
              std::vector(plain.m_bInCover, plain.m_bInCover + 34));
    ExpectActionsFollowTheRules(trace);
}

// The cases include a single cell, a single row and a single column. The last three each change
// one of the correct settings, and the test accepts either ending for them as long as the plain
// run agrees.
INSTANTIATE_TEST_SUITE_P(Seeds, CoverTraceRandom,
                         ::testing::Values(RandomCase{1, 7, 5, kCorrect}, RandomCase{2, 7, 5, kCorrect},
                                           RandomCase{3, 1, 1, kCorrect}, RandomCase{4, 1, 9, kCorrect},
                                           RandomCase{5, 9, 1, kCorrect}, RandomCase{6, 8, 12, kCorrect},
                                           RandomCase{7, 16, 20, kCorrect}, RandomCase{8, 4, 4, {1, 0, 0, 1}},
                                           RandomCase{9, 3, 4, {1, 0, 1, 0}}, RandomCase{10, 3, 4, {1, 1, 0, 0}}));

TEST(CoverTrace, WorkedExampleChoosesColumnsAndRowsAfterTheirPasses)
{
    CCoverMedium medium;
    Load(medium, {"11000", "01110", "00011", "10001"}, kCorrect);
    const CCoverTrace trace = CCoverTrace::Record(medium);
    ASSERT_TRUE(trace.Covered());

    struct Choice {
        // line is the column or the row chosen, depending on the list it is in.
        int line, pass, step;
        bool operator==(const Choice&) const = default;
    };
    std::vector<Choice> columns, rows;
    for (const auto& s : trace.Steps()) {
        if (s.event.kind == CoverEventKind::ColumnChosen)
            columns.push_back({s.event.col, s.pass, s.step});
        if (s.event.kind == CoverEventKind::RowChosen)
            rows.push_back({s.event.row, s.pass, s.step});
    }
    // The passes fit one more than the ones in the chosen column: column 3 holds one 1 and takes 2
    // passes, columns 1 and 5 hold two and take 3. For rows the zeros count: row 2 has two and
    // takes 3 passes, rows 1 and 3 have three and take 4.
    EXPECT_EQ(columns, (std::vector<Choice>{{3, 2, 1}, {1, 3, 2}, {5, 3, 3}}));
    EXPECT_EQ(rows, (std::vector<Choice>{{2, 3, 1}, {1, 4, 2}, {3, 4, 3}}));
    // 8 column passes of 20 elements and 5 column ends, 11 row passes of 20
    // elements and 4 row ends, and the phase, choice and repeat actions.
    const std::size_t elements = 8 * 25 + 11 * 24;
    // The run's start, two phase starts and two choices in each of 3 steps, the repeats, and the
    // end. The last pass of a phase ends in a choice instead of a repeat, hence 8 - 3 and 11 - 3.
    // That makes 27, and 464 + 27 = 491 actions.
    const std::size_t others = 1 + 3 * 2 + 3 * 2 + (8 - 3) + (11 - 3) + 1;
    EXPECT_EQ(trace.Steps().size(), elements + others);
}

// A medium that never settles repeats itself; the trace keeps the actions up to the
// first repeat and the last one, which counts what was left out.
TEST(CoverTrace, RepeatsOfANeverSettlingMediumAreLeftOutAndCounted)
{
    // Counts each call, including those a Recorder would leave out, which gives the full number of
    // actions to compare with.
    struct Counter final : CCoverObserver {
        int actions = 0;
        void OnCoverEvent(const CoverEvent&, const CCoverMedium&) override { ++actions; }
    };
    struct Case {
        Settings settings;
        int passesShown;  // column passes (or cover steps) before the first repeat ends
    };
    const std::vector<std::string> rows{"11000", "01110", "00011", "10001"};
    // Each case changes one correct setting. With xi0 = 1 the signal enters each column as 1 and
    // can't fall back to 0, so no column is ever chosen; phi0 = 1 does the same to the rows.
    for (const Case& c : {Case{{1, 0, 1, 0}, 2}, Case{{0, 0, 0, 0}, 2}, Case{{1, 1, 0, 0}, 2}, Case{{1, 0, 0, 1}, 3}}) {
        CCoverMedium counted;
        Load(counted, rows, c.settings);
        Counter counter;
        ASSERT_FALSE(counted.Run(&counter));

        CCoverMedium traced;
        Load(traced, rows, c.settings);
        const CCoverTrace trace = CCoverTrace::Record(traced);
        ASSERT_FALSE(trace.Covered());
        const CoverTraceStep& last = trace.Steps().back();
        EXPECT_EQ(last.event.kind, CoverEventKind::Looped);
        // Kept and left out together must account for the whole run, with no action lost or
        // counted twice.
        EXPECT_EQ(static_cast<int>(trace.Steps().size()) + last.repeatsLeftOut, counter.actions);
        ExpectStateIsRunOf(last.state, counted);
        // The bound stops before the closing action, the one place where a count may stand.
        for (std::size_t k = 0; k + 1 < trace.Steps().size(); ++k)
            ASSERT_EQ(trace.Steps()[k].repeatsLeftOut, 0);
        // What is kept ends with the repeat: the last pass (or cover step) shown
        // leaves the medium as the one before it did.
        std::vector<CoverState> ends;
        for (const CoverTraceStep& s : trace.Steps())
            if (s.event.kind == CoverEventKind::ColumnPassAgain || s.event.kind == CoverEventKind::RowPassAgain ||
                s.event.kind == CoverEventKind::RowChosen) {
                CoverState st = s.state;
                // The counters differ from pass to pass, so they are cleared here just as the
                // Recorder clears them for its own comparison.
                st.colPasses = st.rowPasses = st.steps = 0;
                ends.push_back(st);
            }
        ASSERT_GE(ends.size(), 2u);
        EXPECT_EQ(ends[ends.size() - 1], ends[ends.size() - 2]);
        // A rough ceiling that shows the repeats were cut: 140 actions for two passes shown, 180
        // for three.
        EXPECT_LT(trace.Steps().size(), 40u * static_cast<std::size_t>(c.passesShown) + 60);
    }
}

}  // namespace
