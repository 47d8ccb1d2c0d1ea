// The view at scale 2: the scale-1 picture enlarged, with digits drawn by the face
// at twice the size.
#include "TovelTestSupport.h"

#include "platform/CrtRand.h"
#include "support/ScaledPicture.h"

#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <vector>

using namespace tovel::test;

namespace {

struct Shown {
    platform::Canvas screen;
    tovel::CSearchMedium medium;
};

// The largest medium, random, with its results.
Shown LargestTestAt(int scale)
{
    const platform::test::ScopedCanvasScale at(scale);
    platform::ScriptedModal modal;
    platform::CrtRand::Seed(1);
    auto view = std::make_unique<tovel::CTovelView>();
    RunTest(modal, *view, tovel::CSearchMedium::kMaxRows, tovel::CSearchMedium::kMaxCols, false, std::nullopt,
            kCorrect);
    return {view->ComposeScreen(), view->m_medium};
}

TEST(TovelScale, TwiceTheScaleOnePictureWithSharpDigits)
{
    constexpr int rows = tovel::CSearchMedium::kMaxRows;
    constexpr int cols = tovel::CSearchMedium::kMaxCols;
    const Shown one = LargestTestAt(1);
    const Shown two = LargestTestAt(2);
    ASSERT_EQ(two.screen.Scale(), 2);

    // Brackets and marks exact; glyphs only in the grid and in the feature line.
    const platform::test::TextArea text[] = {
        {QRect(20, 15, 10 * cols, 15 * rows), tovel::kBlack, tovel::kBackground},
        {QRect(17, 15 * rows + 15, 10 * cols + 10, 32), tovel::kBlack, tovel::kBackground},
    };
    EXPECT_TRUE(platform::test::EnlargementFaults(one.screen, two.screen, text).empty());

    std::vector<platform::test::GlyphAt> digits;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            ASSERT_EQ(two.medium.GetDigit(i, j), one.medium.GetDigit(i, j));
            const tovel::Point p = tovel::CellOrigin(i, j);
            digits.push_back({QPoint(p.x, p.y), QString::number(two.medium.GetDigit(i, j))});
        }
    EXPECT_EQ(
        platform::test::BlurredGlyphs(one.screen, two.screen, DigitFont(), tovel::kBlack, tovel::kBackground, digits),
        std::vector<std::string>{});
}

}  // namespace
