// Pixels of the medium, its marks and the feature line.
#include "TovelTestSupport.h"

#include "platform/CrtRand.h"

#include <gtest/gtest.h>

using namespace tovel::test;
using namespace tovel;
using tovel::Corners;

namespace {

class TovelDrawing : public ::testing::Test {
protected:
    // A fixed seed makes the random features and mediums of these tests the same on each run.
    void SetUp() override { platform::CrtRand::Seed(1); }

    // Everything the screen must show for the view's medium after its results.
    void ExpectPicture()
    {
        // The composed screen is checked and not the back panel, because the brackets are drawn on
        // the former alone.
        const platform::Canvas screen = view.ComposeScreen();
        const CSearchMedium& m = view.m_medium;
        const int n = m.GetRows();
        const int cols = m.GetCols();
        for (int k = 0; k < 4; ++k) {
            const int x = tovel::BracketX(k, cols);
            // Each row of cells is 15 pixels high from y 15, so a bracket covers y 15 to 15n + 14.
            // The two checks after the loop look one pixel above and one below, to catch a line of
            // the wrong length.
            for (int y = 15; y < 15 * n + 15; ++y)
                ASSERT_EQ(screen.GetPixel(x, y), tovel::kBlack) << "bracket " << k << " at y " << y;
            EXPECT_NE(screen.GetPixel(x, 14), tovel::kBlack) << "bracket " << k;
            EXPECT_NE(screen.GetPixel(x, 15 * n + 15), tovel::kBlack) << "bracket " << k;
        }
        const platform::Font digit = DigitFont();
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < cols; ++j) {
                const tovel::Point p = tovel::CellOrigin(i, j);
                ASSERT_EQ(TextMismatch(screen, p.x, p.y, QString::number(m.GetDigit(i, j)), digit), 0)
                    << "cell " << i << "," << j;
            }
        for (int i = 0; i < n; ++i) {
            // The pair holds the outline pixels found in the colour and the outline's full length.
            // A marked row needs them equal and an unmarked one needs 0. Outlines of neighbouring
            // rows do not touch: green ends at y 27 in row 0 and begins at y 30 in row 1.
            const auto red = OutlineCount(screen, tovel::MinimumMark(i, cols), tovel::kRed);
            EXPECT_EQ(red.first, m.m_bMinimum[i] ? red.second : 0) << "row " << i;
            const auto green = OutlineCount(screen, tovel::NearestGreaterMark(i, cols), tovel::kGreen);
            EXPECT_EQ(green.first, m.m_bNearestGreater[i] ? green.second : 0) << "row " << i;
        }
        const platform::Font label = LabelFont();
        // The feature digits cover the last rows of the label.
        EXPECT_EQ(TextMismatch(screen, 20, 15 * n + 15, QStringLiteral("Признак:"), label, 15), 0);
        for (int j = 0; j < cols; ++j)
            EXPECT_EQ(TextMismatch(screen, 10 * j + 17, 15 * n + 30, QString::number(m.GetFeature(j)), label), 0)
                << "feature digit " << j;
        // Nothing but the marks is red or green.
        int marks = 0;
        for (int i = 0; i < n; ++i)
            marks += (m.m_bMinimum[i] ? 1 : 0) + (m.m_bNearestGreater[i] ? 1 : 0);
        if (marks == 0) {
            EXPECT_EQ(CountColor(screen, tovel::kRed) + CountColor(screen, tovel::kGreen), 0);
        }
    }

    // Declared before the view, so it is destroyed after it and is there for as long as the view
    // lives.
    platform::ScriptedModal modal;
    CTovelView view;
};

// The rows read as binary numbers are 101 = 5, 011 = 3 and 110 = 6, and the feature 100 is 4. Row
// 1 is the minimum and gets the red mark; row 0, with 5, is the nearest above 4 and gets the green
// one.
TEST_F(TovelDrawing, WorkedExampleAtItsCoordinates)
{
    RunTest(modal, view, 3, 3, true, QStringLiteral("100"), kCorrect, QStringLiteral("101011110"));
    ExpectPicture();
    const platform::Canvas screen = view.ComposeScreen();
    EXPECT_EQ(OutlineMismatch(screen, Corners{18, 31, 48, 41}, tovel::kRed), 0);    // row 1
    EXPECT_EQ(OutlineMismatch(screen, Corners{17, 15, 49, 27}, tovel::kGreen), 0);  // row 0
    // The four brackets stand at x 10, 15, 10 * 3 + 20 = 50 and 55. Their last pixel is at y 15 *
    // 3 + 14 = 59.
    for (const int x : {10, 15, 50, 55})
        EXPECT_EQ(screen.GetPixel(x, 59), tovel::kBlack) << x;
    EXPECT_EQ(screen.GetPixel(50, 60), tovel::kBackground);
    EXPECT_EQ(TextMismatch(screen, 17, 75, QStringLiteral("1"), LabelFont()), 0);
    EXPECT_EQ(TextMismatch(screen, 27, 75, QStringLiteral("0"), LabelFont()), 0);
}

TEST_F(TovelDrawing, RowFoundByBothSearchesShowsGreenOutsideRed)
{
    // The feature's digits beyond m take no part and are not drawn.
    RunTest(modal, view, 2, 2, true, QStringLiteral("0011"), kCorrect, QStringLiteral("1110"));
    // The feature 0011 is cut to the two columns, 00. The rows are 11 = 3 and 10 = 2, so row 1 is
    // both the minimum and the nearest above 0.
    ASSERT_TRUE(view.m_medium.m_bMinimum[1] && view.m_medium.m_bNearestGreater[1]);
    ExpectPicture();
    const platform::Canvas screen = view.ComposeScreen();
    EXPECT_EQ(OutlineMismatch(screen, Corners{18, 31, 38, 41}, tovel::kRed), 0);
    EXPECT_EQ(OutlineMismatch(screen, Corners{17, 30, 39, 42}, tovel::kGreen), 0);
    // Undrawn feature digits 2 and 3 would stand at x 37 and 47, from y 60 to 76. The check begins
    // at y 62 because the label, 17 pixels high from y 45, may still reach y 61.
    for (int y = 62; y < 77; ++y)
        for (int x = 37; x < 60; ++x)
            ASSERT_EQ(screen.GetPixel(x, y), tovel::kBackground) << x << "," << y;
}

TEST_F(TovelDrawing, SmallestMediumOneDigit)
{
    // With a single cell the first typed digit is also the last one, so the entry is over when
    // this call returns.
    RunTest(modal, view, 1, 1, true, QString(), kCorrect, QStringLiteral("1"));
    EXPECT_EQ(view.m_bEntryMode, 0);
    ExpectPicture();
    const platform::Canvas screen = view.ComposeScreen();
    EXPECT_EQ(screen.GetPixel(30, 15), tovel::kBlack);  // right bracket, first pixel
    EXPECT_EQ(screen.GetPixel(35, 29), tovel::kBlack);  // outer right bracket, last pixel
    EXPECT_EQ(screen.GetPixel(35, 30), tovel::kBackground);
}

// The corners follow from 32 rows and 64 columns: the outer right bracket at x 10 * 64 + 25 = 665
// down to y 15 * 32 + 14 = 494, and the feature line at y 15 * 32 + 30 = 510.
TEST_F(TovelDrawing, LargestMediumReachesX665AndY510)
{
    RunTest(modal, view, 32, 64, false, std::nullopt, kCorrect);
    ExpectPicture();
    const platform::Canvas screen = view.ComposeScreen();
    for (const int y : {15, 300, 494})
        EXPECT_EQ(screen.GetPixel(665, y), tovel::kBlack) << y;
    EXPECT_EQ(screen.GetPixel(665, 495), tovel::kBackground);
    EXPECT_EQ(screen.GetPixel(666, 300), tovel::kBackground);
    // Column 63 is the last: its feature digit starts at x 10 * 63 + 17 = 647, and its cell in row
    // 31 at (650, 480).
    EXPECT_EQ(TextMismatch(screen, 647, 510, QString::number(view.m_medium.GetFeature(63)), LabelFont()), 0);
    EXPECT_EQ(TextMismatch(screen, 650, 480, QString::number(view.m_medium.GetDigit(31, 63)), DigitFont()), 0);
    // The brackets live on the screen only.
    EXPECT_EQ(view.m_dcBack.GetPixel(665, 300), tovel::kBackground);
}

TEST_F(TovelDrawing, NewTestClearsThePreviousPicture)
{
    RunTest(modal, view, 32, 64, false, std::nullopt, kCorrect);
    RunTest(modal, view, 2, 3, true, QStringLiteral("01"), kCorrect, QStringLiteral("011100"));
    ExpectPicture();
    const platform::Canvas screen = view.ComposeScreen();
    // The first test's outer bracket stood here. The block checked next is its cell in row 31,
    // column 62, far outside the second medium of 2 x 3.
    EXPECT_EQ(screen.GetPixel(665, 300), tovel::kBackground);
    for (int y = 480; y < 495; ++y)
        for (int x = 640; x < 650; ++x)
            ASSERT_EQ(screen.GetPixel(x, y), tovel::kBackground) << x << "," << y;
}

}  // namespace
