/*
 * Checks that a recorded search gives the same results as a plain one and that each recorded step
 * follows the rules of the structure. Fill builds the same medium twice from one seed; one copy is
 * traced, the other searched without an observer, and their lists, marks and texts are compared.
 * ExpectActionsFollowTheRules then walks the steps and recomputes window contents, matches and
 * chain bits from the frame and etalon. Two small fixed media cover a search without a match and a
 * chain that passes too far left to count.
 */
#include "tovel3/RecognitionTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace tovel3;

namespace {

// The etalon must not be larger than the frame, since Fill draws its position from 0 to the
// difference of the sizes.
struct Sizes {
    unsigned seed;
    int frameRows, frameCols, etalonRows, etalonCols;
    double any;  // share of any-value etalon cells
};

// Used by GoogleTest to name the failing parameters in its messages.
void PrintTo(const Sizes& s, std::ostream* os)
{
    *os << "seed " << s.seed << ", frame " << s.frameRows << "x" << s.frameCols << ", etalon " << s.etalonRows << "x"
        << s.etalonCols;
}

// A random frame with the etalon copied into it once, so that a search finds
// something, and a random etalon with some any-value cells.
void Fill(CRecognitionMedium& md, const Sizes& s)
{
    // A generator local to the call makes the result depend on the parameters alone, so two calls
    // with equal Sizes fill two media alike.
    std::mt19937 gen(s.seed);
    std::bernoulli_distribution bit(0.5);
    std::bernoulli_distribution any(s.any);
    md.SetFrameSize(s.frameRows, s.frameCols);
    md.SetEtalonSize(s.etalonRows, s.etalonCols);
    for (int i = 1; i <= s.frameRows; ++i)
        for (int j = 1; j <= s.frameCols; ++j)
            md.SetFrameBit(i, j, bit(gen));
    for (int t = 1; t <= s.etalonRows; ++t)
        for (int k = 1; k <= s.etalonCols; ++k)
            md.SetEtalonCell(t, k, any(gen) ? EtalonState::Any : bit(gen) ? EtalonState::One : EtalonState::Zero);
    // Both ends are included: 6 frame rows and 3 etalon rows give an offset from 0 to 3, so the
    // copy ends at row 6 at the latest.
    const int top = std::uniform_int_distribution(0, s.frameRows - s.etalonRows)(gen);
    const int left = std::uniform_int_distribution(0, s.frameCols - s.etalonCols)(gen);
    // An any-value cell copies its stored value 1, which matches like any other bit.
    for (int t = 1; t <= s.etalonRows; ++t)
        for (int k = 1; k <= s.etalonCols; ++k)
            md.SetFrameBit(top + t, left + k, md.GetEtalonValue(t, k));
}

// Every comparison element's action obeys its rule on the window that the state
// holds, in the order the search runs: rows down, etalon rows within a row.
void ExpectActionsFollowTheRules(const CRecognitionTrace& trace, const CRecognitionMedium& md)
{
    const int n = md.GetEtalonRows();
    const int m = md.GetEtalonCols();
    const auto& steps = trace.Steps();
    // Starts at 1 because each step is compared with the one before it; step 0 is the search
    // start.
    for (std::size_t s = 1; s < steps.size(); ++s) {
        const RecognitionEvent& e = steps[s].event;
        const RecognitionState& st = steps[s].state;
        const RecognitionEvent& prev = steps[s - 1].event;
        if (e.kind == RecognitionEventKind::ColumnStart) {
            ASSERT_EQ(st.Chain(0), 1);
            for (int t = 1; t <= n; ++t)
                ASSERT_EQ(st.Chain(t), 0);
            for (int i = 1; i <= md.GetFrameRows(); ++i)
                for (int k = 1; k <= m; ++k) {
                    // Register k holds frame column col - m + k. In column 2 with m = 3, register
                    // 1 maps to column 0 and must be zero, while registers 2 and 3 hold columns 1
                    // and 2.
                    const int col = e.col - m + k;
                    ASSERT_EQ(st.Window(i, k), col >= 1 ? md.GetFrameBit(i, col) : 0)
                        << "column " << e.col << " window " << i << "," << k;
                }
        }
        if (e.kind != RecognitionEventKind::Element)
            continue;
        // Within a row the etalon rows follow one another; the first of them comes after the last
        // element of the row above, or after the column start in row 1.
        if (e.etalonRow > 1)
            ASSERT_TRUE(prev.kind == RecognitionEventKind::Element && prev.row == e.row &&
                        prev.etalonRow == e.etalonRow - 1)
                << "step " << s;
        else if (e.row > 1)
            ASSERT_TRUE(prev.kind == RecognitionEventKind::Element && prev.row == e.row - 1 && prev.etalonRow == n)
                << "step " << s;
        else
            ASSERT_EQ(prev.kind, RecognitionEventKind::ColumnStart) << "step " << s;
        ASSERT_EQ(e.col, st.column);

        int firstMismatch = 0;
        // Runs from right to left, so the last assignment leaves the smallest differing column:
        // differences at 3 and 2 end with 2.
        for (int k = m; k >= 1; --k)
            if (!md.IsEtalonAny(e.etalonRow, k) && st.Window(e.row, k) != md.GetEtalonValue(e.etalonRow, k))
                firstMismatch = k;
        ASSERT_EQ(e.mismatch, firstMismatch) << "step " << s;
        ASSERT_EQ(e.match, firstMismatch == 0 ? 1 : 0) << "step " << s;
        // The state is taken after the action, yet PrevChain still holds the bits of the row
        // above, because they are copied only once per frame row.
        ASSERT_EQ(e.chainIn, st.PrevChain(e.etalonRow - 1)) << "step " << s;
        ASSERT_EQ(e.chainOut, e.chainIn & e.match) << "step " << s;
        ASSERT_EQ(st.Chain(e.etalonRow), e.chainOut);
        ASSERT_EQ(st.ChainOut(e.row, e.etalonRow), e.chainOut);
        ASSERT_EQ(st.Match(e.row, e.etalonRow), e.match);
        const int marked = e.etalonRow == n && e.chainOut == 1 && e.col >= m ? 1 : 0;
        ASSERT_EQ(e.marked, marked) << "step " << s;
        // Holds for the upper etalon rows as well: a cell is marked only at its last etalon row,
        // so until then it is still 0.
        ASSERT_EQ(st.Result(e.row, e.col), marked) << "step " << s;
    }
}

class RecognitionTraceRandom : public ::testing::TestWithParam<Sizes> {};

TEST_P(RecognitionTraceRandom, LastStateIsTheModelsSearchAndEveryActionFollowsItsRule)
{
    const Sizes& s = GetParam();
    const auto traced = std::make_unique<CRecognitionMedium>();
    Fill(*traced, s);
    const CRecognitionTrace trace = CRecognitionTrace::Record(*traced);

    // Searched without an observer, to show that being recorded does not change what a search
    // finds.
    const auto plain = std::make_unique<CRecognitionMedium>();
    Fill(*plain, s);
    const int found = plain->FindOccurrences();
    // Fill has planted a copy of the etalon, so there is at least one occurrence and the trace
    // must end with Listed.
    ASSERT_GT(found, 0);

    ASSERT_FALSE(trace.Steps().empty());
    const RecognitionTraceStep& last = trace.Steps().back();
    EXPECT_EQ(last.event.kind, RecognitionEventKind::Listed);
    EXPECT_EQ(last.state.occurrences, found);
    ASSERT_EQ(trace.Occurrences().size(), static_cast<std::size_t>(found));
    for (int k = 0; k < found; ++k) {
        EXPECT_EQ(trace.Occurrences()[static_cast<std::size_t>(k)].x, plain->GetOccurrence(k).x);
        EXPECT_EQ(trace.Occurrences()[static_cast<std::size_t>(k)].y, plain->GetOccurrence(k).y);
    }
    for (int i = 1; i <= s.frameRows; ++i)
        for (int j = 1; j <= s.frameCols; ++j)
            EXPECT_EQ(last.state.Result(i, j), plain->GetResult(i, j)) << i << "," << j;
    EXPECT_EQ(traced->GetOccurrenceText(), plain->GetOccurrenceText());
    // One start, then per column its start and R x n element actions, then the list.
    EXPECT_EQ(trace.Steps().size(), static_cast<std::size_t>(2 + s.frameCols * (1 + s.frameRows * s.etalonRows)));
    ExpectActionsFollowTheRules(trace, *plain);
}

// The sets include the limits: a 1 x 1 frame, an etalon as large as the frame, one as wide as the
// frame, a full 32 x 32 frame, and any-value shares of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Seeds, RecognitionTraceRandom,
                         ::testing::Values(Sizes{1, 6, 8, 3, 3, 0.2}, Sizes{2, 6, 8, 3, 3, 0.0},
                                           Sizes{3, 1, 1, 1, 1, 0.0}, Sizes{4, 5, 5, 5, 5, 0.3},
                                           Sizes{5, 9, 4, 2, 4, 0.5}, Sizes{6, 12, 16, 4, 3, 0.3},
                                           Sizes{7, 32, 32, 3, 5, 0.2}, Sizes{8, 4, 7, 1, 3, 1.0}));

TEST(RecognitionTrace, NothingFoundEndsWithoutAList)
{
    const auto md = std::make_unique<CRecognitionMedium>();
    md->SetFrameSize(2, 3);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            md->SetFrameBit(i, j, 0);
    md->SetEtalonSize(1, 1);
    // A single 1 cannot match in a frame of zeros, so no chain passes and no mark is set.
    md->SetEtalonCell(1, 1, EtalonState::One);
    const CRecognitionTrace trace = CRecognitionTrace::Record(*md);
    EXPECT_EQ(trace.Steps().back().event.kind, RecognitionEventKind::NotFound);
    EXPECT_TRUE(trace.Occurrences().empty());
}

TEST(RecognitionTrace, ChainThatReachesTheLastRowLeftOfTheEtalonWidthMarksNothing)
{
    // Etalon 0 0 over a frame row 0 1 0 0: column 1 sees the zero filling 0 0 and
    // the chain passes, but only column 4 holds the whole etalon.
    const auto md = std::make_unique<CRecognitionMedium>();
    md->SetFrameSize(1, 4);
    const int row[] = {0, 1, 0, 0};
    for (int j = 1; j <= 4; ++j)
        md->SetFrameBit(1, j, row[j - 1]);
    md->SetEtalonSize(1, 2);
    md->SetEtalonCell(1, 1, EtalonState::Zero);
    md->SetEtalonCell(1, 2, EtalonState::Zero);
    const CRecognitionTrace trace = CRecognitionTrace::Record(*md);
    // With one etalon row, a chain output of 1 already means the last row was reached. Columns 2
    // and 3 see 0 1 and 1 0 and fail; column 1 passes unmarked because 1 < 2, and column 4 passes
    // with a mark.
    std::vector<std::pair<int, int>> passed;  // column, marked
    for (const auto& s : trace.Steps())
        if (s.event.kind == RecognitionEventKind::Element && s.event.chainOut == 1)
            passed.emplace_back(s.event.col, s.event.marked);
    EXPECT_EQ(passed, (std::vector<std::pair<int, int>>{{1, 0}, {4, 1}}));
}

}  // namespace
