// The start picture and the frame panel for a new frame.
#include "Tovel3TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tovel3::test;
using namespace tovel3;

namespace {

// Every frame cell shows its bit at its place on the screen, under the label.
void ExpectFrameShown(const CTovel3View& view, const Bits& bits)
{
    const platform::Canvas screen = view.ComposeScreen();
    const int rows = static_cast<int>(bits.size());
    const int cols = static_cast<int>(bits[0].size());
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const int bit = bits[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            ASSERT_EQ(view.m_medium.GetFrameBit(i, j), bit) << i << "," << j;
            const Point p = FrameCell(i, j);
            ASSERT_EQ(TextMismatch(screen, p.x + kRightOnScreen, p.y, QString::number(bit), view.m_fontDigits), 0)
                << i << "," << j;
        }
    // The cells of the first row cover the foot of the label.
    EXPECT_EQ(TextMismatch(screen, kLabel.x + kRightOnScreen, kLabel.y, QStringLiteral("Кадр:"), view.m_fontLabel, 15),
              0);
    // The label, drawn after the brackets, covers their top where its box lies over them.
    const int labelEnd =
        kLabel.x + Reference(QStringLiteral("Кадр:"), view.m_fontLabel).TextWidth(QStringLiteral("Кадр:"));
    for (int b = 0; b < 4; ++b) {
        const int panelX = FrameBracketX(b, cols);
        const int top = panelX < labelEnd ? kLabel.y + view.m_fontLabel.CellHeight() : BracketTop();
        const int x = panelX + kRightOnScreen;
        EXPECT_TRUE(Plain(screen, x, top, 1, BracketBottom(rows) - top, kBlack)) << b;
        EXPECT_NE(screen.GetPixel(x, BracketBottom(rows)), kBlack) << b;
    }
}

TEST(Tovel3Drawing, StartPictureIsTheFirstRandomFrame)
{
    const auto view = FreshView();
    platform::CrtRand::Seed(1);
    const Bits bits = DrawBits(32, 32);
    ExpectFrameShown(*view, bits);

    const platform::Canvas screen = view->ComposeScreen();
    // The etalon side is an empty face inside a two-pixel border until the first test.
    EXPECT_EQ(CountColor(screen, kBlack, 0, kLeftWidth), 0);
    EXPECT_TRUE(Plain(screen, 2, 2, kLeftWidth - 2, kPanelHeight - 4, kFace));
    EXPECT_TRUE(Plain(screen, 0, 0, 2, kPanelHeight, kBackground));
    // 32 columns end with the right bracket at 355 of the frame panel; beyond the
    // panel's 360 shown columns nothing is drawn.
    EXPECT_EQ(FrameBracketX(3, 32), 355);
    EXPECT_EQ(FrameCell(1, 32).x, 340);
    EXPECT_EQ(CountColor(screen, kBlack, 2 * kRightOnScreen, kBackWidth), 0);
    EXPECT_TRUE(Plain(screen, 2 * kRightOnScreen, 2, kBackWidth - 2 * kRightOnScreen - 2, kPanelHeight - 4, kFace));
    EXPECT_FALSE(view->m_bEntryMode);
    EXPECT_EQ(view->m_nCaretHeight, view->m_fontDigits.CellHeight() + view->m_fontDigits.ExternalLeading());
}

TEST(Tovel3Drawing, NewFrameSizeRedrawsTheFramePanelOnly)
{
    const struct {
        int rows, cols;
    } sizes[] = {{5, 7}, {1, 1}, {32, 3}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.rows << "x" << s.cols);
        platform::ScriptedModal modal;
        const auto view = FreshView();
        const platform::Canvas before = view->ComposeScreen();
        // The next bits after the start picture's 32 x 32.
        platform::CrtRand::Seed(1);
        DrawBits(32, 32);
        const Bits bits = DrawBits(s.rows, s.cols);
        platform::CrtRand::Seed(1);
        DrawBits(32, 32);

        modal.AnswerDialog(Size(s.rows, s.cols));
        view->OnFrameSize();
        EXPECT_EQ(view->m_medium.GetFrameRows(), s.rows);
        EXPECT_EQ(view->m_medium.GetFrameCols(), s.cols);
        ExpectFrameShown(*view, bits);

        const platform::Canvas screen = view->ComposeScreen();
        // Cells and brackets of the old frame are gone: right of the new frame and its
        // label, and below it, the cleared area is plain.
        const QString label = QStringLiteral("Кадр:");
        const int right =
            std::max(FrameBracketX(3, s.cols) + 1, kLabel.x + Reference(label, view->m_fontLabel).TextWidth(label));
        EXPECT_TRUE(Plain(screen, kRightOnScreen + right, 0, kRightOnScreen - right, kClearHeight, kBackground));
        EXPECT_TRUE(Plain(screen, kRightOnScreen, BracketBottom(s.rows) + 1, kRightOnScreen,
                          kClearHeight - BracketBottom(s.rows) - 1, kBackground));
        EXPECT_EQ(screen.Image().copy(0, 0, kLeftWidth, kPanelHeight),
                  before.Image().copy(0, 0, kLeftWidth, kPanelHeight));
    }
}

}  // namespace
