// The view at scale 2: the scale-1 picture enlarged, with digits drawn by the face
// at twice the size.
#include "Tovel2TestSupport.h"

#include "platform/CrtRand.h"
#include "support/ScaledPicture.h"

#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <string>
#include <vector>

using namespace tovel2::test;

namespace {

struct Shown {
    platform::Canvas screen;
    std::vector<std::vector<int>> digits;
};

// The largest matrix, random, with its cover.
Shown LargestTestAt(int scale)
{
    const platform::test::ScopedCanvasScale at(scale);
    platform::ScriptedModal modal;
    platform::CrtRand::Seed(1);
    auto view = std::make_unique<tovel2::CTovel2View>();
    RunTest(modal, *view, tovel2::CCoverMedium::kMaxRows, tovel2::CCoverMedium::kMaxCols, false, kCorrect);
    EXPECT_FALSE(CoverRows(*view).empty());
    return {view->ComposeScreen(), Matrix(*view)};
}

TEST(Tovel2Scale, TwiceTheScaleOnePictureWithSharpDigits)
{
    constexpr int rows = tovel2::CCoverMedium::kMaxRows;
    constexpr int cols = tovel2::CCoverMedium::kMaxCols;
    const Shown one = LargestTestAt(1);
    const Shown two = LargestTestAt(2);
    ASSERT_EQ(two.screen.Scale(), 2);
    ASSERT_EQ(two.digits, one.digits);

    // Brackets and cover marks exact; glyphs only in the grid.
    const platform::test::TextArea text[] = {
        {QRect(20, 15, 10 * cols, 15 * rows), tovel2::kBlack, tovel2::kBackground}};
    EXPECT_TRUE(platform::test::EnlargementFaults(one.screen, two.screen, text).empty());

    std::vector<platform::test::GlyphAt> digits;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const tovel2::Point p = tovel2::CellOrigin(i, j);
            digits.push_back({QPoint(p.x, p.y), QString::number(two.digits[i][j])});
        }
    EXPECT_EQ(
        platform::test::BlurredGlyphs(one.screen, two.screen, DigitFont(), tovel2::kBlack, tovel2::kBackground, digits),
        std::vector<std::string>{});
}

}  // namespace
