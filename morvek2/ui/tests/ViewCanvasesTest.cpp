/*
 * Checks the view's drawing surfaces directly: their size, colours and memory, and the scroll
 * range worked out from the state. Each canvas test picks its own screen size and calls Create or
 * ReCreate before it draws or clears. The last test looks at the shared fixture instead.
 */
#include "ViewCanvases.h"

#include <gtest/gtest.h>

using namespace morvek2;

namespace {
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Color kGrey = platform::Rgb(192, 192, 192);
}  // namespace

TEST(ViewCanvasesTest, CreatedFrameSizedInTheBackground)
{
    auto st = ProcessorState::Create();
    ViewCanvases c(QSize(1280, 1024));
    c.Create(*st);
    EXPECT_EQ(c.m_canvas.Width(), 1000);
    EXPECT_EQ(c.m_canvas.Height(), 1000);
    EXPECT_EQ(c.m_genCanvas.Width(), 1000);
    EXPECT_EQ(c.m_swatch.Width(), 20);
    EXPECT_EQ(c.m_swatch.Height(), 20);
    for (const platform::Canvas* canvas : {&c.m_canvas, &c.m_genCanvas, &c.m_swatch}) {
        EXPECT_EQ(canvas->GetPixel(0, 0), kWhite);
        EXPECT_EQ(canvas->GetPixel(canvas->Width() - 1, canvas->Height() - 1), kWhite);
    }
}

// An idle view, and one a run or the reset has cleared, shows one colour: its
// surfaces hold no pixels for it, whatever the screen's scale.
TEST(ViewCanvasesTest, IdleAndClearedSurfacesHoldNoPixels)
{
    auto st = ProcessorState::Create();
    ViewCanvases c(QSize(1280, 1024));
    c.Create(*st);
    for (const platform::Canvas* canvas : {&c.m_canvas, &c.m_genCanvas, &c.m_swatch})
        EXPECT_EQ(canvas->HeldBytes(), 0);
    c.m_canvas.SetPixel(5, 5, platform::Rgb(255, 0, 0));
    c.m_genCanvas.SetPixel(5, 5, platform::Rgb(0, 0, 0));
    // One pixel of another colour makes the surface hold all its pixels, at four bytes each:
    // 4,000,000 bytes.
    EXPECT_EQ(c.m_canvas.HeldBytes(), 1000 * 1000 * 4);
    st->m_nFrameRows = st->m_nFrameCols = 100;
    st->m_nCellWidth = st->m_nCellHeight = 16;
    c.Clear(*st);  // 1600 x 1600 over the 1000 x 1000 surfaces
    EXPECT_EQ(c.m_canvas.HeldBytes(), 0);
    EXPECT_EQ(c.m_genCanvas.HeldBytes(), 0);
    EXPECT_EQ(c.m_canvas.GetPixel(5, 5), kWhite);
    EXPECT_EQ(c.m_genCanvas.GetPixel(5, 5), kWhite);
}

TEST(ViewCanvasesTest, ClearCoversTheScreenAndSetsTextBackgrounds)
{
    auto st = ProcessorState::Create();
    st->m_nFrameRows = 5;
    st->m_nFrameCols = 7;
    st->m_nBkRed = st->m_nBkGreen = st->m_nBkBlue = 192;
    ViewCanvases c(QSize(300, 200));
    // The surfaces are made larger than the 300 x 200 screen, so that the edge of the cleared area
    // falls inside them.
    c.ReCreate(*st, 400, 300);
    EXPECT_EQ(c.ClearExtent(*st), QSize(300, 200));
    c.m_canvas.FillRect(0, 0, 400, 300, platform::Rgb(1, 2, 3));
    c.Clear(*st);
    // (299, 199) is the last pixel cleared; (300, 199) lies one column past it and keeps the
    // paint.
    EXPECT_EQ(c.m_canvas.GetPixel(299, 199), kGrey);
    EXPECT_EQ(c.m_canvas.GetPixel(300, 199), platform::Rgb(1, 2, 3));
    EXPECT_EQ(c.m_canvas.BkColor(), kGrey);
    // The state's background colour goes to m_canvas only.
    EXPECT_EQ(c.m_genCanvas.BkColor(), kWhite);
}

TEST(ViewCanvasesTest, ReCreateAndScrollRangeFollowCellSizeAndMode)
{
    auto st = ProcessorState::Create();
    st->m_nFrameRows = 20;
    st->m_nFrameCols = 30;
    st->m_nCellWidth = st->m_nCellHeight = 60;
    ViewCanvases c(QSize(1280, 1024));
    c.ReCreate(*st);
    // 30 columns of 60 pixels make 1800, and 20 rows of 60 make 1200.
    EXPECT_EQ(c.m_canvas.Width(), 1800);
    EXPECT_EQ(c.m_canvas.Height(), 1200);
    st->m_nDisplayMode = 0;
    // Mode 0 scrolls in pixels, mode 1 in whole cells: 30 columns by 20 rows.
    EXPECT_EQ(ViewCanvases::ScrollRange(*st), QSize(1800, 1200));
    st->m_nDisplayMode = 1;
    EXPECT_EQ(ViewCanvases::ScrollRange(*st), QSize(30, 20));
}

#include "ContextFixture.h"

TEST(ViewCanvasesTest, FixtureMakesTheEngineStateObservable)
{
    test::ContextFixture f;
    f.state->m_nFrameRows = 4;
    f.state->m_nFrameCols = 4;
    f.state->m_frame[1][1] = 1;
    // The frame is written through f.state and read back through the processor, which shows that
    // both reach the same state.
    f.processor.InitMedia(f.host);
    EXPECT_EQ(f.processor.State().m_mediumA[1][1].bit, 1);
}
