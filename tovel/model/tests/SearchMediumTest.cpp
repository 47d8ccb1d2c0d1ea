/*
 * Checks the search medium against hand-worked cases, unusual boundary settings and plain integer
 * arithmetic. Load hands a medium its size, digits, feature and boundary signals, Run computes the
 * marks, and Marked turns a flag array into a set of row indices to compare with the expected
 * rows. The fixed cases cover ties, feature lengths and wrong settings, while the random test
 * works out the same answers with 64-bit numbers. The last test runs two equally loaded media, one
 * with an observer, and checks both the results and the order of the reported steps.
 */
#include "tovel/SearchMedium.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace tovel;

namespace {

struct Boundary {
    int j1, j2, j3, x;
};
// A row starts neither greater nor less than the feature (j1 and j2 at 0) and starts as a
// candidate for the minimum (j3 at 1). This is the one setting that IsBoundaryCorrect accepts.
constexpr Boundary kCorrect{0, 0, 1, 1};

// Digits are given most significant first, so "011" is 3. There must be at least one row, because
// the length of rows[0] gives the column count for the whole medium.
void Load(CSearchMedium& medium, const std::vector<std::string>& rows, const std::string& feature, Boundary b)
{
    medium.SetSize(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            medium.SetDigit(static_cast<int>(i), static_cast<int>(j), rows[i][j] - '0');
    medium.SetFeature(feature);
    medium.SetBoundary(b.j1, b.j2, b.j3, b.x);
}

// All kMaxRows flags are scanned, not just the rows in use, so a mark left beyond the current size
// turns up as an extra row and fails the comparison.
std::set<int> Marked(const bool (&flags)[CSearchMedium::kMaxRows])
{
    std::set<int> rows;
    for (int i = 0; i < CSearchMedium::kMaxRows; ++i)
        if (flags[i])
            rows.insert(i);
    return rows;
}

// The rows are 5, 3 and 6 and the feature is 4. Rows 0 and 2 are greater, so they get phi1, and
// row 1 is less, so it gets phi2. The minimum is 3 in row 1, and the nearest greater value is 5 in
// row 0.
TEST(SearchMedium, WorkedExample)
{
    CSearchMedium medium;
    Load(medium, {"101", "011", "110"}, "100", kCorrect);
    medium.Run();
    EXPECT_EQ((std::vector<int>{medium.m_nPhi1[0], medium.m_nPhi1[1], medium.m_nPhi1[2]}), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ((std::vector<int>{medium.m_nPhi2[0], medium.m_nPhi2[1], medium.m_nPhi2[2]}), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Marked(medium.m_bMinimum), std::set<int>{1});
    EXPECT_EQ(Marked(medium.m_bNearestGreater), std::set<int>{0});
    EXPECT_TRUE(medium.IsBoundaryCorrect());
    // Phase 3 leaves its own signals behind: only row 0 still a candidate.
    EXPECT_EQ(medium.m_nPhi3[0], 1);
    EXPECT_EQ(medium.m_nPhi3[2], 0);
}

struct EdgeCase {
    const char* name;
    std::vector<std::string> rows;
    std::string feature;
    Boundary boundary;
    std::set<int> minimum;
    std::set<int> nearestGreater;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class SearchMediumEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SearchMediumEdges, MarksTheExpectedRows)
{
    const EdgeCase& c = GetParam();
    CSearchMedium medium;
    Load(medium, c.rows, c.feature, c.boundary);
    medium.Run();
    EXPECT_EQ(Marked(medium.m_bMinimum), c.minimum);
    EXPECT_EQ(Marked(medium.m_bNearestGreater), c.nearestGreater);
}

const std::string k64Ones(64, '1');
// One less than k64Ones, so the two differ in column 63 alone, and a search that stopped a column
// early would mark all three rows as minima.
const std::string k63Ones0 = std::string(63, '1') + "0";

// Features line up with column 0: "1" against four columns counts as 1000, or 8, so row 1 is equal
// and only 9 is greater, and "0111111" against two columns counts as 01. Among the wrong settings,
// phi1 at 1 treats every row as greater and phi2 at 1 treats every row as less. Phi3 at 0 leaves
// no candidates for the minimum but does not touch the nearest greater search, and xi at 0 drops
// each row that has a 1 in any column.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMediumEdges,
    ::testing::Values(EdgeCase{"SeveralMinima", {"010", "001", "001", "100"}, "000", kCorrect, {1, 2}, {1, 2}},
                      EdgeCase{"RowEqualToFeatureIsNotGreater", {"011", "011", "100"}, "011", kCorrect, {0, 1}, {2}},
                      EdgeCase{"FeatureAboveEveryRow", {"001", "010"}, "111", kCorrect, {0}, {}},
                      EdgeCase{"FeatureEqualToMaximum", {"001", "010"}, "010", kCorrect, {0}, {}},
                      EdgeCase{"ShortFeatureIsPaddedLow", {"0111", "1000", "1001"}, "1", kCorrect, {0}, {2}},
                      EdgeCase{"LongFeatureTailIgnored", {"01", "10", "00"}, "0111111", kCorrect, {2}, {1}},
                      EdgeCase{"EmptyFeatureIsZero", {"000", "010", "011", "010"}, "", kCorrect, {0}, {1, 3}},
                      EdgeCase{"AllGreaterGetBothMarks", {"110", "011", "011"}, "001", kCorrect, {1, 2}, {1, 2}},
                      EdgeCase{"Phi3ZeroEmptiesMinimumOnly", {"101", "011", "110"}, "100", {0, 0, 0, 1}, {}, {0}},
                      EdgeCase{"XiZeroKeepsAllZeroRows", {"000", "011", "000"}, "010", {0, 0, 1, 0}, {0, 2}, {}},
                      EdgeCase{"XiZeroWithoutZeroRow", {"101", "011", "110"}, "100", {0, 0, 1, 0}, {}, {}},
                      EdgeCase{"Phi1OneGivesOverallMinimum", {"101", "011", "110"}, "100", {1, 0, 1, 1}, {1}, {1}},
                      EdgeCase{"Phi2OneMarksNothingGreater", {"101", "011", "110"}, "100", {0, 1, 1, 1}, {1}, {}},
                      EdgeCase{"DefaultsMarkNothing", {"101", "011", "110"}, "100", {0, 0, 0, 0}, {}, {}},
                      EdgeCase{"OneByOneZero", {"0"}, "", kCorrect, {0}, {}},
                      EdgeCase{"OneByOneOne", {"1"}, "", kCorrect, {0}, {0}},
                      EdgeCase{"OneByOneOneAgainstOne", {"1"}, "1", kCorrect, {0}, {}},
                      EdgeCase{
                          "WidestLastColumnDecides", {k64Ones, k63Ones0, k64Ones}, k63Ones0, kCorrect, {1}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row holds 2^64 - 1, the largest value 64 columns can hold, and the feature is 0, so no row
// may drop out of either search.
TEST(SearchMedium, LargestMediumAllEqual)
{
    CSearchMedium medium;
    Load(medium, std::vector<std::string>(32, k64Ones), std::string(64, '0'), kCorrect);
    medium.Run();
    EXPECT_EQ(Marked(medium.m_bMinimum).size(), 32u);
    EXPECT_EQ(Marked(medium.m_bNearestGreater).size(), 32u);
}

TEST(SearchMedium, BoundaryCheckNeedsAllFourCorrect)
{
    CSearchMedium medium;
    EXPECT_FALSE(medium.IsBoundaryCorrect());  // a new model has all four at 0
    for (int bits = 0; bits < 16; ++bits) {
        // Bit 3 is j1 and bit 0 is x, so 0b0011 stands for {0, 0, 1, 1}, the same as kCorrect.
        medium.SetBoundary(bits >> 3 & 1, bits >> 2 & 1, bits >> 1 & 1, bits & 1);
        EXPECT_EQ(medium.IsBoundaryCorrect(), bits == 0b0011) << bits;
    }
}

// The first run marks row 2, which the second medium no longer has. A flag left over from it would
// make the second set {0, 1, 2}.
TEST(SearchMedium, SmallerRunClearsResultsOfLargerOne)
{
    CSearchMedium medium;
    Load(medium, {"11", "11", "00"}, "01", kCorrect);
    medium.Run();
    ASSERT_EQ(Marked(medium.m_bMinimum), std::set<int>{2});
    Load(medium, {"11", "11"}, "01", kCorrect);
    medium.Run();
    EXPECT_EQ(Marked(medium.m_bMinimum), (std::set<int>{0, 1}));
    EXPECT_EQ(Marked(medium.m_bNearestGreater), (std::set<int>{0, 1}));
}

// With the correct settings the medium must agree with plain arithmetic.
TEST(SearchMedium, RandomMediaAgreeWithArithmetic)
{
    // The fixed seed repeats the same trials on each run with the same standard library; the
    // distributions may give other values with another library.
    std::mt19937 gen(20261220);
    CSearchMedium medium;
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = std::uniform_int_distribution(1, 32)(gen);
        const int m = std::uniform_int_distribution(1, 64)(gen);
        // A small pool of numbers makes ties and equality with α common.
        const int pool = std::uniform_int_distribution(1, 6)(gen);
        std::vector<std::string> numbers(pool);
        for (auto& s : numbers)
            for (int j = 0; j < m; ++j)
                s += static_cast<char>('0' + std::uniform_int_distribution(0, 1)(gen));
        std::vector<std::string> rows(n);
        for (auto& r : rows)
            r = numbers[std::uniform_int_distribution(0, pool - 1)(gen)];
        std::string feature = std::uniform_int_distribution(0, 3)(gen) == 0
                                  ? rows[std::uniform_int_distribution(0, n - 1)(gen)]
                                  : numbers[0];
        // The feature starts with m digits, so lengthening adds ones only past the last column,
        // where they must be ignored, and shortening drops low digits, which then count as 0.
        feature.resize(std::uniform_int_distribution(0, 64)(gen), '1');

        auto value = [m](const std::string& s) {
            std::uint64_t v = 0;
            for (int j = 0; j < m; ++j)
                v = v << 1 | (j < static_cast<int>(s.size()) && s[j] == '1' ? 1u : 0u);
            return v;
        };
        const std::uint64_t alpha = value(feature);
        std::uint64_t minimum = UINT64_MAX;
        std::uint64_t nearest = UINT64_MAX;
        // UINT64_MAX cannot mean "none greater", because a row of 64 ones has that very value. If
        // the feature equals it, nearest keeps its start value and would match the row without
        // this flag.
        bool anyGreater = false;
        for (const auto& r : rows) {
            const std::uint64_t v = value(r);
            minimum = std::min(minimum, v);
            if (v > alpha) {
                anyGreater = true;
                nearest = std::min(nearest, v);
            }
        }
        std::set<int> expectMin, expectNear;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t v = value(rows[i]);
            if (v == minimum)
                expectMin.insert(i);
            if (anyGreater && v == nearest)
                expectNear.insert(i);
        }

        Load(medium, rows, feature, kCorrect);
        for (int pass = 0; pass < 2; ++pass) {  // a second run starts afresh
            medium.Run();
            ASSERT_EQ(Marked(medium.m_bMinimum), expectMin) << "trial " << trial;
            ASSERT_EQ(Marked(medium.m_bNearestGreater), expectNear) << "trial " << trial;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t v = value(rows[i]);
                // Equality leaves both signals at 0.
                ASSERT_EQ(medium.m_nPhi1[i], v > alpha ? 1 : 0) << "trial " << trial;
                ASSERT_EQ(medium.m_nPhi2[i], v < alpha ? 1 : 0) << "trial " << trial;
            }
        }
    }
}

// Records the events of a watched run.
struct Recorder : CSearchObserver {
    std::vector<CSearchStep> steps;
    void OnStep(const CSearchStep& step, const CSearchMedium&) override { steps.push_back(step); }
};

// Compares whole arrays, so values outside the medium's size must agree too.
bool SameResults(const CSearchMedium& a, const CSearchMedium& b)
{
    for (int i = 0; i < CSearchMedium::kMaxRows; ++i)
        if (a.m_bMinimum[i] != b.m_bMinimum[i] || a.m_bNearestGreater[i] != b.m_bNearestGreater[i] ||
            a.m_nPhi1[i] != b.m_nPhi1[i] || a.m_nPhi2[i] != b.m_nPhi2[i] || a.m_nPhi3[i] != b.m_nPhi3[i])
            return false;
    for (int j = 0; j < CSearchMedium::kMaxCols; ++j)
        if (a.m_nXi[j] != b.m_nXi[j])
            return false;
    return true;
}

// A watched run computes what a plain one does, and reports every element of every
// phase once per rule, in the order the signals travel: column by column, within a
// column row by row, the column signal pass before the row update.
TEST(SearchMedium, WatchedRunReportsEveryElementInTravelOrder)
{
    std::mt19937 gen(7);
    // The expected events do not depend on b: wrong boundary signals may change the results, but
    // not the steps taken.
    for (const Boundary b : {kCorrect, Boundary{1, 0, 0, 1}, Boundary{0, 1, 1, 0}}) {
        const int n = 5, m = 7;
        std::vector<std::string> rows(n, std::string(m, '0'));
        for (auto& r : rows)
            for (auto& c : r)
                c = static_cast<char>('0' + std::uniform_int_distribution(0, 1)(gen));
        CSearchMedium plain, watched;
        Load(plain, rows, "0110", b);
        Load(watched, rows, "0110", b);
        plain.Run();
        Recorder recorder;
        watched.Run(&recorder);
        EXPECT_TRUE(SameResults(plain, watched));

        std::vector<CSearchStep> expected;
        auto mark = [&](CSearchStep::Phase p, CSearchStep::Kind k, int i, int j) {
            CSearchStep s;
            s.phase = p;
            s.kind = k;
            s.row = i;
            s.col = j;
            expected.push_back(s);
        };
        mark(CSearchStep::kCompare, CSearchStep::kPhaseStart, -1, -1);
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < n; ++i)
                mark(CSearchStep::kCompare, CSearchStep::kCompareElement, i, j);
        mark(CSearchStep::kCompare, CSearchStep::kPhaseEnd, -1, -1);
        for (auto p : {CSearchStep::kMinimum, CSearchStep::kNearestGreater}) {
            mark(p, CSearchStep::kPhaseStart, -1, -1);
            for (int j = 0; j < m; ++j) {
                for (int i = 0; i < n; ++i)
                    mark(p, CSearchStep::kColumnSignal, i, j);
                for (int i = 0; i < n; ++i)
                    mark(p, CSearchStep::kRowUpdate, i, j);
            }
            mark(p, CSearchStep::kPhaseEnd, -1, -1);
        }
        // With 5 rows and 7 columns the compare phase gives 2 + 35 events and the other two 2 + 70
        // each, 181 in all. The sizes must agree before recorder.steps is indexed by k.
        ASSERT_EQ(recorder.steps.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const CSearchStep& got = recorder.steps[k];
            ASSERT_TRUE(got.phase == expected[k].phase && got.kind == expected[k].kind && got.row == expected[k].row &&
                        got.col == expected[k].col)
                << "event " << k;
        }
        // The signals a row passes on last are the ones the run leaves behind.
        for (const CSearchStep& s : recorder.steps) {
            if (s.kind == CSearchStep::kCompareElement && s.col == m - 1) {
                EXPECT_EQ(s.phi1Out, plain.m_nPhi1[s.row]);
                EXPECT_EQ(s.phi2Out, plain.m_nPhi2[s.row]);
            }
            if (s.kind != CSearchStep::kRowUpdate || s.col != m - 1)
                continue;
            // m_nPhi3 holds the signals of the last phase that ran, so the outputs of the minimum
            // phase are checked through the m_bMinimum flags instead.
            if (s.phase == CSearchStep::kNearestGreater) {
                EXPECT_EQ(s.phi3Out, plain.m_nPhi3[s.row]);
            } else {
                EXPECT_EQ(s.phi3Out == 1, plain.m_bMinimum[s.row]);
            }
        }
    }
}

}  // namespace
