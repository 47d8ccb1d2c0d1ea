// Pixels of the matrix, its brackets and the cover marks.
#include "Tovel2TestSupport.h"

#include "platform/CrtRand.h"
#include "support/StemRuns.h"

#include <gtest/gtest.h>

using namespace tovel2::test;
using namespace tovel2;

namespace {

// Fixture for the picture tests. modal is declared before view, so it is built first and destroyed
// last and outlives the view whose dialogs it answers.
class Tovel2Drawing : public ::testing::Test {
protected:
    // The fixed seed gives the same random matrices on every run, so a failing picture can be
    // reproduced.
    void SetUp() override { platform::CrtRand::Seed(1); }

    // Everything the screen must show for the view's matrix and cover.
    void ExpectPicture(const std::set<int>& cover)
    {
        const platform::Canvas screen = view.ComposeScreen();
        const int n = view.m_medium.GetRows();
        const int m = view.m_medium.GetCols();
        for (int k = 0; k < 4; ++k) {
            const int x = tovel2::BracketX(k, m);
            // Rows are 15 pixels high from y = 15, so n = 2 gives lines from 15 to 44, and the
            // pixels at 14 and 45 must not be black. A failed ASSERT leaves only this helper; the
            // calling test goes on.
            for (int y = 15; y < 15 * n + 15; ++y)
                ASSERT_EQ(screen.GetPixel(x, y), tovel2::kBlack) << "bracket " << k << " at y " << y;
            EXPECT_NE(screen.GetPixel(x, 14), tovel2::kBlack) << "bracket " << k;
            EXPECT_NE(screen.GetPixel(x, 15 * n + 15), tovel2::kBlack) << "bracket " << k;
        }
        const auto digits = Matrix(view);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                const tovel2::Point p = tovel2::CellOrigin(i, j);
                ASSERT_EQ(DigitMismatch(screen, p.x, p.y, digits[i][j]), 0) << "cell " << i << "," << j;
            }
        int green = 0;
        for (int i = 0; i < n; ++i) {
            // A covered row must have its whole outline green (first equal to second), and a row
            // outside the cover none of it.
            const auto mark = OutlineCount(screen, tovel2::CoverMark(i, m), tovel2::kGreen);
            EXPECT_EQ(mark.first, cover.count(i) ? mark.second : 0) << "row " << i;
            green += mark.first;
        }
        // Nothing but the marks is green (neighbouring marks share no pixel).
        EXPECT_EQ(CountColor(screen, tovel2::kGreen), green);
    }

    platform::ScriptedModal modal;
    CTovel2View view;
};

TEST_F(Tovel2Drawing, BeforeAnyTestOnlyGrey)
{
    EXPECT_EQ(CountColor(view.ComposeScreen(), tovel2::kBackground), 1024 * 768);
}

TEST_F(Tovel2Drawing, RandomTestsShowMatrixAndCover)
{
    // One view serves all the sizes, so marks left over from the 32x64 picture would raise the
    // green total checked for 5x2.
    for (const auto& [rows, cols] : {std::pair{10, 15}, std::pair{1, 1}, std::pair{32, 64}, std::pair{5, 2}}) {
        RunTest(modal, view, rows, cols, false, kCorrect);
        SCOPED_TRACE(testing::Message() << rows << "x" << cols);
        ExpectPicture(CoverRows(view));
    }
}

TEST_F(Tovel2Drawing, TypedMatrixMarksItsCover)
{
    // The rows are 101, 011 and 110. No single row has a 1 in every column, while any two together
    // do; the test pins rows 0 and 1 as the pair chosen.
    RunTest(modal, view, 3, 3, true, kCorrect, QStringLiteral("101011110"));
    ASSERT_EQ(CoverRows(view), (std::set<int>{0, 1}));
    ExpectPicture({0, 1});
}

TEST_F(Tovel2Drawing, LoopedRunDrawsNoMarks)
{
    RunTest(modal, view, 10, 15, false, {1, 1, 0, 0});
    ExpectPicture({});
}

TEST_F(Tovel2Drawing, CoverMarkCorners)
{
    RunTest(modal, view, 1, 1, true, kCorrect, QStringLiteral("1"));
    const platform::Canvas screen = view.ComposeScreen();
    // The mark of row 0 in a 1-column matrix: (17, 15) to (29, 27).
    for (const auto& [x, y] : {std::pair{17, 15}, std::pair{29, 15}, std::pair{29, 27}, std::pair{17, 27}})
        EXPECT_EQ(screen.GetPixel(x, y), tovel2::kGreen) << x << "," << y;
    // One pixel to the left, to the right and below, so the outline can be neither shifted nor
    // thicker there.
    EXPECT_NE(screen.GetPixel(16, 15), tovel2::kGreen);
    EXPECT_NE(screen.GetPixel(30, 27), tovel2::kGreen);
    EXPECT_NE(screen.GetPixel(17, 28), tovel2::kGreen);
}

// A student reads the largest grid digit by digit: every "0" has sides as wide
// as the stem of every "1", whatever its cell.
TEST_F(Tovel2Drawing, ZerosAndOnesOfTheLargestGridHaveOneStemWidth)
{
    RunTest(modal, view, 32, 64, false, kCorrect);
    const platform::Canvas screen = view.ComposeScreen();
    const auto digits = Matrix(view);
    std::set<int> widths;
    int counted[2] = {0, 0};
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 64; ++j) {
            const tovel2::Point p = tovel2::CellOrigin(i, j);
            const auto rows = platform::test::MiddleStemRuns(screen.Picture(QRect(p.x, p.y, 10, 15)), tovel2::kBlack);
            ASSERT_FALSE(rows.empty()) << "cell " << i << "," << j;
            for (const std::vector<int>& runs : rows) {
                // A 1 is crossed once, at its stem, and a 0 twice, at its two sides.
                ASSERT_EQ(runs.size(), digits[i][j] ? 1u : 2u) << "cell " << i << "," << j;
                widths.insert(runs.begin(), runs.end());
            }
            ++counted[digits[i][j] ? 1 : 0];
        }
    EXPECT_GT(counted[0], 0);
    EXPECT_GT(counted[1], 0);
    // Exactly one distinct width over all 2048 cells. The ASSERT also keeps an empty set from
    // being dereferenced on the next line.
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_GE(*widths.begin(), 2);
}

}  // namespace
