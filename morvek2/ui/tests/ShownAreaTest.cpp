// The view's canvas holding only the part its window shows: every display
// gives the whole picture it gives today, drawn again as the window moves from
// what it copied when it drew, while the state goes on changing (a stepping
// run between pauses).
#include <gtest/gtest.h>

#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "ContextFixture.h"
#include "DisplayCommands.h"
#include "support/ScaledPicture.h"

using namespace morvek2;

namespace {

// A 21 x 34 frame searched for a 2 x 3 object of ones: occurrences, media
// and buffer with both values in them.
std::unique_ptr<test::ContextFixture> Searched(const QRect* shown)
{
    auto f = std::make_unique<test::ContextFixture>();
    if (shown != nullptr)
        f->canvases.ShowArea(*shown);
    ProcessorState& st = *f->state;
    st.m_nFrameRows = 21;
    st.m_nFrameCols = 34;
    f->canvases.ReCreate(st);  // as the frame reader does: 1280 x 1024 here
    for (int i = 0; i < 21; ++i)
        for (int j = 0; j < 34; ++j)
            st.m_frame[i][j] = static_cast<Byte>((i * 7 + j * 3) % 5 < 3);
    st.m_nObjRows = st.m_nMaskRows = 2;
    st.m_nObjCols = st.m_nMaskCols = 3;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            st.m_object[i][j] = 1;
            st.m_mask[i][j] = static_cast<Byte>(j == 1);
        }
    f->processor.InitMedia(f->host);
    f->processor.RunParallel(f->host);
    return f;
}

// Every value the pictures show, turned over.
void Overturn(Processor& processor)
{
    ProcessorState& st = processor.Change();
    for (int i = 0; i < 21; ++i)
        for (int j = 0; j < 34; ++j) {
            st.m_frame[i][j] ^= 1;
            st.m_buffer[i][j] ^= 1;
            st.m_mediumA[i][j].bit ^= 1;
            st.m_mediumA[i][j].result ^= 1;
            st.m_mediumA[i][j].inLeft ^= 1;
            st.m_linkB[i][j].result ^= 1;
            st.m_linkC[i][j].result ^= 1;
            st.m_linkB[i][j].chainIn ^= 1;
            st.m_trigB[i][j].state ^= 1;
        }
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            st.m_object[i][j] ^= 1;
            st.m_mask[i][j] ^= 1;
        }
}

struct Display {
    const char* name;
    std::function<void(MorvekContext&)> show;
};

}  // namespace

TEST(ShownArea, EveryDisplayIsTheWholePictureWhileHoldingOnlyTheWindow)
{
    const auto elements = [](int k) {
        return [k](MorvekContext& ctx) {
            ShowMatrix(ctx, k);
            ToggleElementView(ctx);
        };
    };
    const Display displays[] = {
        {"A", [](MorvekContext& ctx) { ShowMatrix(ctx, kShowA); }},
        {"B", [](MorvekContext& ctx) { ShowMatrix(ctx, kShowB); }},
        {"C", [](MorvekContext& ctx) { ShowMatrix(ctx, kShowC); }},
        {"buffer", [](MorvekContext& ctx) { ShowMatrix(ctx, kShowBuffer); }},
        {"object after B",
         [](MorvekContext& ctx) {
             ShowMatrix(ctx, kShowB);
             ShowMatrix(ctx, kShowObject);
         }},
        {"mask", [](MorvekContext& ctx) { ShowMatrix(ctx, kShowMask); }},
        {"result", [](MorvekContext& ctx) { ShowResult(ctx); }},
        {"A elements", elements(kShowA)},
        {"B elements", elements(kShowB)},
        {"C elements", elements(kShowC)},
    };
    // Windows on the grid and on the element view (2040 x 1260), then
    // scrolled on; the last ones reach past the grid's 1280 x 1024.
    const QRect windows[][2] = {{QRect(0, 0, 300, 200), QRect(140, 95, 310, 240)},
                                {QRect(1000, 800, 400, 300), QRect(7, 1000, 1500, 200)}};
    for (const int scale : {1, 2}) {
        const platform::test::ScopedCanvasScale at(scale);
        for (const Display& display : displays)
            for (const auto& [first, then] : windows) {
                SCOPED_TRACE(std::string(display.name) + " at scale " + std::to_string(scale) + ", window at " +
                             std::to_string(first.x()));
                const auto whole = Searched(nullptr);
                display.show(whole->ctx);
                const auto windowed = Searched(&first);
                display.show(windowed->ctx);
                const platform::Canvas& a = whole->canvases.m_canvas;
                const platform::Canvas& b = windowed->canvases.m_canvas;
                ASSERT_EQ(b.HeldArea(), first.intersected(QRect(0, 0, b.Width(), b.Height())));
                Overturn(windowed->processor);
                windowed->canvases.ShowArea(then);
                const QRect all(0, 0, a.Width(), a.Height());
                ASSERT_EQ(b.HeldArea(), then.intersected(all));
                EXPECT_LE(b.HeldBytes(), qsizetype{then.width()} * then.height() * 4 * scale * scale);
                EXPECT_EQ(b.Picture(then), a.Picture(then));
                EXPECT_EQ(b.Picture(all), a.Picture(all));
                // What the next drawing starts from.
                EXPECT_EQ(b.TextColor(), a.TextColor());
                EXPECT_EQ(b.CurrentPen().color, a.CurrentPen().color);
                EXPECT_EQ(b.CurrentFont().Id(), a.CurrentFont().Id());
            }
    }
}
