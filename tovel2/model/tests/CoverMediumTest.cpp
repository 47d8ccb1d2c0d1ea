/*
 * Checks the medium's result and its exact pass and step counts. Hand-made cases fix the tie rules
 * and the ways wrong settings loop; random matrices are compared with Greedy, a plain counting
 * version of the same choice rule; sparse matrices with a single 1 per column test long runs
 * against the pass limit. Matrices are loaded through the fixture as strings, with rows and
 * columns counted from 1 in the medium.
 */
#include "tovel2/CoverMedium.h"

#include "CoverFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace tovel2;
using namespace tovel2::test;

namespace {

// Scans the border entries 0 and kMaxRows + 1 as well, so a mark set just outside the valid rows
// shows up as a wrong cover.
std::set<int> Cover(const CCoverMedium& medium)
{
    std::set<int> rows;
    for (int i = 0; i < CCoverMedium::kMaxRows + 2; ++i)
        if (medium.m_bInCover[i])
            rows.insert(i);
    return rows;
}

struct Case {
    const char* name;
    std::vector<std::string> rows;
    Settings settings;
    bool covered;
    std::set<int> cover;  // rows counted from 1
    int colPasses, rowPasses, steps;
};

// Found by GoogleTest through the argument's namespace; failures then show the case name instead
// of the raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CoverMediumCases : public ::testing::TestWithParam<Case> {};

TEST_P(CoverMediumCases, EndsAsExpected)
{
    const Case& c = GetParam();
    CCoverMedium medium;
    Load(medium, c.rows, c.settings);
    EXPECT_EQ(medium.Run(), c.covered);
    EXPECT_EQ(Cover(medium), c.cover);
    EXPECT_EQ(medium.m_nColPasses, c.colPasses);
    EXPECT_EQ(medium.m_nRowPasses, c.rowPasses);
    EXPECT_EQ(medium.m_nSteps, c.steps);
}

// Column 3 has a single 1 and is taken after 2 passes, then row 2 with two zeros after 3. Columns
// 1 and 5 remain and take 3 passes each, rows 1 and 3 take 4 each: 2+3+3 = 8 and 3+4+4 = 11.
const std::vector<std::string> kWorked{"11000", "01110", "00011", "10001"};
// All columns have two ones and all rows one zero, so position alone decides each choice.
const std::vector<std::string> kThree{"101", "011", "110"};

// The looping counts are one past the limit of 500, as the pass that exceeds it is counted too.
// With triggers set, each phase ends after one pass and picks column 1 and row 1 again; in kThree
// that never covers column 2, so 500 full steps go by before column pass 501 stops the run. The
// column without a 1 is chosen at once, but no row can then match it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoverMediumCases,
    ::testing::Values(Case{"WorkedExample", kWorked, kCorrect, true, {1, 2, 3}, 8, 11, 3},
                      Case{"OneByOne", {"1"}, kCorrect, true, {1}, 2, 1, 1},
                      Case{"EqualCountsLeftmostColumnTopmostRow", kThree, kCorrect, true, {1, 2}, 6, 4, 2},
                      Case{"FewestZerosWinsOverTopmost", {"100", "110", "011"}, kCorrect, true, {2, 3}, 5, 4, 2},
                      Case{"FirstChosenRowCoversAll", {"0110", "1111", "1001"}, kCorrect, true, {2}, 3, 1, 1},
                      Case{"TriggersSetRowOneCoversAll", {"111", "010", "101"}, {1, 0, 0, 1}, true, {1}, 1, 1, 1},
                      Case{"TriggersSetLoopOnColumns", kThree, {1, 0, 0, 1}, false, {1}, 501, 500, 500},
                      Case{"MaskZeroLoopsOnColumns", kWorked, {0, 0, 0, 0}, false, {}, 501, 0, 0},
                      Case{"XiOneLoopsOnColumns", kWorked, {1, 0, 1, 0}, false, {}, 501, 0, 0},
                      Case{"PhiOneLoopsOnRows", kWorked, {1, 1, 0, 0}, false, {}, 2, 501, 0},
                      // Correct settings give a valid matrix the higher limit; only an invalid one reaches it.
                      Case{"ColumnWithoutOneLoopsOnRows",
                           {"10", "10"},
                           kCorrect,
                           false,
                           {},
                           1,
                           CCoverMedium::kCorrectPassLimit + 1,
                           0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoverMedium, SettingsCheckNeedsAllFourCorrect)
{
    CCoverMedium medium;
    for (int bits = 0; bits < 16; ++bits) {
        // Bit 3 is the mask and bits 2 to 0 are phi0, xi0 and trigInit, so 0b1000 is the one
        // correct combination.
        medium.SetSettings(bits >> 3 & 1, bits >> 2 & 1, bits >> 1 & 1, bits & 1);
        EXPECT_EQ(medium.IsSettingsCorrect(), bits == 0b1000) << bits;
    }
}

TEST(CoverMedium, RunStartsAfreshFromDigitsAndSettings)
{
    CCoverMedium medium;
    Load(medium, kWorked, kCorrect);
    ASSERT_TRUE(medium.Run());
    // The smaller matrix leaves the old digits outside 2 x 2 in storage, and the first run had put
    // row 3 in the cover; neither may affect the second result.
    Load(medium, {"11", "01"}, kCorrect);
    EXPECT_TRUE(medium.Run());
    EXPECT_EQ(Cover(medium), std::set<int>{1});
    EXPECT_EQ(medium.m_nColPasses, 2);
    EXPECT_EQ(medium.m_nSteps, 1);
}

// The greedy rule the medium computes, counted the way its passes go.
struct Expected {
    std::set<int> cover;
    int colPasses = 0, rowPasses = 0, steps = 0;
};

// Needs a 1 in every column: otherwise no row qualifies and row stays -1, which is then used as an
// index.
Expected Greedy(const std::vector<std::string>& rows)
{
    const int n = static_cast<int>(rows.size());
    const int m = static_cast<int>(rows[0].size());
    Expected e;
    std::vector<bool> uncovered(m, true);
    do {
        int best = -1, bestOnes = 0;
        for (int j = 0; j < m; ++j) {
            if (!uncovered[j])
                continue;
            int ones = 0;
            for (int i = 0; i < n; ++i)
                ones += rows[i][j] == '1';
            // The strict comparison keeps the leftmost column on equal counts, as the medium's
            // scan does.
            if (best < 0 || ones < bestOnes)
                best = j, bestOnes = ones;
        }
        // One pass for each 1 held back, plus the pass in which the signal stays 0.
        e.colPasses += bestOnes + 1;
        int row = -1, rowZeros = 0;
        for (int i = 0; i < n; ++i) {
            if (rows[i][best] != '1')
                continue;
            int zeros = 0;
            for (int j = 0; j < m; ++j)
                zeros += rows[i][j] == '0';
            // Strict again, so the topmost row wins a tie.
            if (row < 0 || zeros < rowZeros)
                row = i, rowZeros = zeros;
        }
        e.rowPasses += rowZeros + 1;
        e.cover.insert(row + 1);
        for (int j = 0; j < m; ++j)
            if (rows[row][j] == '1')
                uncovered[j] = false;
        ++e.steps;
    } while (std::find(uncovered.begin(), uncovered.end(), true) != uncovered.end());
    return e;
}

TEST(CoverMedium, RandomMatricesFollowTheGreedyRule)
{
    // A fixed seed makes a failing trial repeatable with the same standard library; the
    // distributions may give other matrices with another one.
    std::mt19937 gen(20261220);
    CCoverMedium medium;
    int pastOldLimit = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const int n = std::uniform_int_distribution(1, 32)(gen);
        const int m = std::uniform_int_distribution(1, 64)(gen);
        // Sparse matrices make long row phases.
        std::bernoulli_distribution one(std::uniform_real_distribution(0.03, 0.9)(gen));
        std::vector<std::string> rows(n, std::string(m, '0'));
        for (auto& r : rows)
            for (auto& c : r)
                c = one(gen) ? '1' : '0';
        // Puts a 1 into each empty column, since a matrix with such a column cannot be covered and
        // would break Greedy's precondition.
        for (int j = 0; j < m; ++j) {
            bool any = false;
            for (const auto& r : rows)
                any = any || r[j] == '1';
            if (!any)
                rows[std::uniform_int_distribution(0, n - 1)(gen)][j] = '1';
        }
        const Expected e = Greedy(rows);
        pastOldLimit += e.rowPasses > CCoverMedium::kPassLimit;
        Load(medium, rows, kCorrect);
        // With the correct settings every valid matrix ends covered.
        ASSERT_TRUE(medium.Run()) << "trial " << trial;
        ASSERT_EQ(medium.m_nColPasses, e.colPasses) << "trial " << trial;
        ASSERT_EQ(medium.m_nRowPasses, e.rowPasses) << "trial " << trial;
        ASSERT_EQ(medium.m_nSteps, e.steps) << "trial " << trial;
        ASSERT_EQ(Cover(medium), e.cover) << "trial " << trial;
    }
    // Runs beyond the wrong-settings limit must have occurred for this to mean anything.
    EXPECT_GT(pastOldLimit, 0);
}

// One 1 per column and as few per row as the size allows: each step covers as little and
// takes as many row passes as a correct run can.
std::vector<std::string> OneDigitPerColumn(int n, int m)
{
    std::vector<std::string> rows(n, std::string(m, '0'));
    // Dealing the ones out in turn keeps the rows within one of each other: for 9 x 64 the first
    // row gets 8 and the others 7.
    for (int j = 0; j < m; ++j)
        rows[j % n][j] = '1';
    return rows;
}

TEST(CoverMedium, LongestCorrectRunsEndCovered)
{
    struct Long {
        int n, m, rowPasses;
    };
    // 9 x 64: rows of 7 or 8 ones, 521 row passes; 32 x 64: two ones a row, the worst case.
    for (const Long& c : {Long{9, 64, 521}, Long{32, 64, 32 * 63}}) {
        CCoverMedium medium;
        Load(medium, OneDigitPerColumn(c.n, c.m), kCorrect);
        EXPECT_TRUE(medium.Run()) << c.n << " x " << c.m;
        EXPECT_EQ(medium.m_nRowPasses, c.rowPasses) << c.n << " x " << c.m;
        EXPECT_EQ(medium.m_nColPasses, 2 * c.n) << c.n << " x " << c.m;
        EXPECT_EQ(medium.m_nSteps, c.n) << c.n << " x " << c.m;
        EXPECT_EQ(Cover(medium).size(), static_cast<std::size_t>(c.n));
        // The same matrix with one setting wrong keeps the old limit.
        medium.SetSettings(0, 0, 0, 0);
        EXPECT_FALSE(medium.Run());
        EXPECT_EQ(medium.m_nColPasses, CCoverMedium::kPassLimit + 1);
    }
}

}  // namespace
