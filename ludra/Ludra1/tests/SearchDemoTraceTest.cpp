#include "ludra1/SearchDemoTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

using namespace tovel;

namespace {

using ludra1::Algorithm;
using ludra1::SearchData;
using ludra1::SearchTrace;

std::set<int> Marked(const ludra1::SearchDemoState& s, int rows)
{
    std::set<int> out;
    for (int i = 0; i < rows; ++i)
        if (s.marked[i])
            out.insert(i);
    return out;
}

// The rows plain arithmetic says the search must find.
std::set<int> Expected(const SearchData& d, Algorithm a)
{
    std::set<int> out;
    const std::uint32_t alpha = d.FeatureValue();
    std::uint32_t best = UINT32_MAX;
    for (int i = 0; i < d.rows; ++i) {
        const std::uint32_t v = d.RowValue(i);
        if (a == Algorithm::kMinimum || v > alpha)
            best = std::min(best, v);
    }
    for (int i = 0; i < d.rows; ++i) {
        const std::uint32_t v = d.RowValue(i);
        if (v == best && (a == Algorithm::kMinimum || v > alpha))
            out.insert(i);
    }
    return out;
}

struct Case {
    std::uint32_t seed;
    int rows, cols;
};

class LastStep : public ::testing::TestWithParam<Case> {};

// The demonstration ends where the laboratory program's own run ends.
TEST_P(LastStep, EqualsTheModelsRun)
{
    const Case c = GetParam();
    const SearchData data = ludra1::RandomData(c.seed, c.rows, c.cols);
    ASSERT_EQ(data.rows, c.rows);
    ASSERT_EQ(data.cols, c.cols);
    CSearchMedium model = ludra1::LoadMedium(data);
    model.Run();

    for (Algorithm a : {Algorithm::kMinimum, Algorithm::kNearestGreater}) {
        const SearchTrace trace = ludra1::BuildTrace(data, a);
        ASSERT_FALSE(trace.Empty());
        const ludra1::SearchDemoState& last = trace.Last().state;
        EXPECT_TRUE(last.resultShown);
        const bool(&flags)[CSearchMedium::kMaxRows] =
            a == Algorithm::kMinimum ? model.m_bMinimum : model.m_bNearestGreater;
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(last.marked[i], flags[i]) << "row " << i;
        EXPECT_EQ(Marked(last, c.rows), Expected(data, a));

        const int m = c.cols - 1;
        for (int i = 0; i < c.rows; ++i) {
            // What leaves each row at the right edge is what the model holds.
            if (a == Algorithm::kNearestGreater) {
                EXPECT_EQ(last.phi1[i][m], model.m_nPhi1[i]);
                EXPECT_EQ(last.phi2[i][m], model.m_nPhi2[i]);
                EXPECT_EQ(last.phi3[i][m], model.m_nPhi3[i]);
            } else {
                EXPECT_EQ(last.phi3[i][m] == 1, model.m_bMinimum[i]);
            }
        }
        if (a == Algorithm::kNearestGreater) {
            for (int j = 0; j < c.cols; ++j)
                EXPECT_EQ(last.xiColumn[j], model.m_nXi[j]) << "column " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSizes, LastStep,
                         ::testing::Values(Case{1, 4, 8}, Case{2, 4, 8}, Case{3, 1, 1}, Case{4, 1, 16}, Case{5, 8, 1},
                                           Case{6, 8, 16}, Case{7, 3, 3}, Case{8, 7, 12}, Case{9, 2, 5},
                                           Case{10, 8, 16}, Case{11, 5, 4}, Case{12, 6, 9}));

// Every step says something, one element fires at a time in the order the signals
// travel, and each search shows every element once per rule.
TEST(SearchDemoTrace, StepsCoverEveryElementWithAnExplanation)
{
    const SearchData data = ludra1::RandomData(42, 3, 5);
    const int nm = data.rows * data.cols;
    struct {
        Algorithm algorithm;
        int steps;
    } cases[] = {{Algorithm::kMinimum, 1 + 2 * nm + 1}, {Algorithm::kNearestGreater, 1 + nm + 1 + 1 + 2 * nm + 1}};
    for (const auto& c : cases) {
        const SearchTrace trace = ludra1::BuildTrace(data, c.algorithm);
        ASSERT_EQ(trace.Count(), c.steps);
        int lastCol = -1;
        for (int k = 0; k < trace.Count(); ++k) {
            const CSearchStep& e = trace.StateAt(k).step;
            EXPECT_FALSE(trace.ExplanationAt(k).empty()) << "step " << k;
            if (c.algorithm == Algorithm::kMinimum) {
                EXPECT_EQ(e.phase, CSearchStep::kMinimum);
            }
            if (e.row < 0) {  // a phase starts or ends
                lastCol = -1;
                continue;
            }
            EXPECT_LT(e.row, data.rows);
            EXPECT_GE(e.col, lastCol) << "step " << k;  // columns left to right
            lastCol = e.col;
            // The firing element is named in its explanation.
            EXPECT_NE(
                trace.ExplanationAt(k).find("строка " + std::to_string(e.row) + ", столбец " + std::to_string(e.col)),
                std::string::npos)
                << trace.ExplanationAt(k);
        }
        EXPECT_FALSE(trace.StateAt(trace.Count() - 2).resultShown);
    }
}

// The explanation gives the rule with the values that went in and came out.
TEST(SearchDemoTrace, ExplanationsShowTheRuleWithItsValues)
{
    SearchData d;
    d.rows = 3;
    d.cols = 3;
    const char* rows[] = {"101", "011", "110"};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            d.digit[i][j] = rows[i][j] - '0';
    d.feature[0] = 1;  // α = 100

    const SearchTrace near = ludra1::BuildTrace(d, Algorithm::kNearestGreater);
    // Step 1 is element (0, 0): b = 1 = a, undecided.
    EXPECT_NE(near.ExplanationAt(1).find("φ1 := φ1 ∨ (¬a ∧ b ∧ ¬φ2) = 0 ∨ (0 ∧ 1 ∧ 1) = 0"), std::string::npos)
        << near.ExplanationAt(1);
    // Step 2 is element (1, 0): b = 0 < a, the row is less than α.
    EXPECT_NE(near.ExplanationAt(2).find("φ2 := φ2 ∨ (a ∧ ¬b ∧ ¬φ1) = 0 ∨ (1 ∧ 1 ∧ 1) = 1"), std::string::npos)
        << near.ExplanationAt(2);
    EXPECT_NE(near.ExplanationAt(2).find("меньше"), std::string::npos);
    EXPECT_NE(near.Last().explanation.find("101 = 5"), std::string::npos) << near.Last().explanation;

    const SearchTrace min = ludra1::BuildTrace(d, Algorithm::kMinimum);
    EXPECT_NE(min.Last().explanation.find("только у строки 1"), std::string::npos) << min.Last().explanation;
    EXPECT_NE(min.Last().explanation.find("011 = 3"), std::string::npos);
}

// The starting example shows what a student should see: a tie for the minimum, rows
// dropping out on the way in both searches, and one nearest greater.
TEST(SearchDemoTrace, StartingExampleShowsTiesAndDropOuts)
{
    const SearchData d = ludra1::DefaultData();
    ASSERT_EQ(d.rows, 4);
    ASSERT_EQ(d.cols, 8);
    for (Algorithm a : {Algorithm::kMinimum, Algorithm::kNearestGreater}) {
        const SearchTrace trace = ludra1::BuildTrace(d, a);
        int dropOuts = 0;
        for (int k = 0; k < trace.Count(); ++k) {
            const CSearchStep& e = trace.StateAt(k).step;
            if (e.kind == CSearchStep::kRowUpdate && e.phi3In == 1 && e.phi3Out == 0)
                ++dropOuts;
        }
        EXPECT_GE(dropOuts, a == Algorithm::kMinimum ? 2 : 1);
        EXPECT_EQ(Marked(trace.Last().state, d.rows).size(), a == Algorithm::kMinimum ? 2u : 1u);
    }
}

TEST(SearchData, ResizeKeepsTheDigitsThatStillFit)
{
    const SearchData d = ludra1::DefaultData();
    const SearchData big = ludra1::Resized(d, 6, 12, 3);
    EXPECT_EQ(big.rows, 6);
    EXPECT_EQ(big.cols, 12);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(big.RowBits(i).substr(0, 8), d.RowBits(i));
    EXPECT_EQ(big.FeatureBits().substr(0, 8), d.FeatureBits());

    const SearchData clamped = ludra1::Resized(d, 40, 0, 3);
    EXPECT_EQ(clamped.rows, ludra1::kMaxRows);
    EXPECT_EQ(clamped.cols, 1);
    EXPECT_EQ(clamped.digit[1][0], d.digit[1][0]);

    // Data that claim more than the state can hold are traced at the largest size.
    SearchData wide = d;
    wide.rows = 40;
    wide.cols = 99;
    const SearchTrace trace = ludra1::BuildTrace(wide, Algorithm::kMinimum);
    EXPECT_EQ(trace.Count(), 1 + 2 * ludra1::kMaxRows * ludra1::kMaxCols + 1);
}

}  // namespace
