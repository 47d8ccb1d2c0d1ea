// The view at scale 2: the scale-1 picture enlarged, with digits drawn by the face
// at twice the size.
#include "KoorDialog.h"
#include "Tovel3TestSupport.h"

#include "support/ScaledPicture.h"

#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

using namespace tovel3::test;
using namespace tovel3;

namespace {

struct Shown {
    platform::Canvas screen;
    std::vector<platform::test::GlyphAt> digits;  // etalon and frame, on the screen
};

// A random 2 x 2 etalon on the start frame with all its occurrences outlined and
// the first one red, as the list dialog shows them.
Shown RandomTestAt(int scale)
{
    const platform::test::ScopedCanvasScale at(scale);
    DrainMailbox();
    platform::ScriptedModal modal;
    const auto view = FreshView();
    Shown shown;
    modal.AnswerDialog(Size(2, 2));
    modal.AnswerDialog(States(false));
    modal.AnswerDialog([&](QDialog& d) {
        auto& list = static_cast<CKoorDialog&>(d);
        list.PressButton(IDC_SELECT_ALL);
        view->OnTimer(1);
        list.PressButton(IDC_CURRENT);
        view->OnTimer(1);
        shown.screen = view->ComposeScreen();
        PressOk(d);
    });
    view->OnStartTest();
    EXPECT_TRUE(modal.AllAnswersUsed());
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 2; ++k) {
            const Point p = EtalonCell(t, k);
            shown.digits.push_back({QPoint(p.x, p.y), QString::number(view->m_medium.GetEtalonValue(t, k))});
        }
    for (int i = 1; i <= 32; ++i)
        for (int j = 1; j <= 32; ++j) {
            const Point p = FrameCell(i, j);
            shown.digits.push_back(
                {QPoint(p.x + kRightOnScreen, p.y), QString::number(view->m_medium.GetFrameBit(i, j))});
        }
    DrainMailbox();
    return shown;
}

TEST(Tovel3Scale, TwiceTheScaleOnePictureWithSharpDigits)
{
    const Shown one = RandomTestAt(1);
    const Shown two = RandomTestAt(2);
    ASSERT_EQ(two.screen.Scale(), 2);
    ASSERT_EQ(two.digits.size(), one.digits.size());
    for (std::size_t k = 0; k < one.digits.size(); ++k)
        ASSERT_EQ(two.digits[k].glyph, one.digits[k].glyph) << k;
    ASSERT_GT(CountColor(one.screen, kRed), 0);
    ASSERT_GT(CountColor(one.screen, kGreen), 0);

    // Borders, brackets and outlines exact; glyphs only in the labels and the grids.
    const platform::test::TextArea text[] = {
        {QRect(kLabel.x, kLabel.y, 100, 17), kBlack, kBackground},
        {QRect(20, 15, 20, 30), kBlack, kBackground},
        {QRect(kRightOnScreen + kLabel.x, kLabel.y, 100, 17), kBlack, kBackground},
        {QRect(kRightOnScreen + 30, 15, 320, 480), kBlack, kBackground},
    };
    EXPECT_TRUE(platform::test::EnlargementFaults(one.screen, two.screen, text).empty());
    CTovel3View fonts;
    EXPECT_EQ(
        platform::test::BlurredGlyphs(one.screen, two.screen, fonts.m_fontDigits, kBlack, kBackground, two.digits),
        std::vector<std::string>{});
}

}  // namespace
