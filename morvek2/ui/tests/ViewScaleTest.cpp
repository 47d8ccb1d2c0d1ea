// The result and element views at scale 2: the scale-1 pictures enlarged, with the
// digits drawn by the face at twice the size.
#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "ContextFixture.h"
#include "DisplayCommands.h"
#include "support/ScaledPicture.h"

using namespace morvek2;
using platform::Color;
using platform::Rgb;

namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kGrey = Rgb(192, 192, 192);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlack = Rgb(0, 0, 0);

int CountRed(const platform::Canvas& c)
{
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            n += c.GetPixel(x, y) == kRed;
    return n;
}

// Found places are named by the lower right element of the match, counted from 0: rows 0-1 with
// columns 0-1 give (1, 1), rows 1-2 with columns 3-4 give (2, 4).
const std::vector<std::string> kFrame = {"11001", "11011", "00011", "00100"};

// The frame searched for "11 / 11" (found at (1, 1) and (2, 4)), shown as the
// result or, after medium A, as its element view.
std::unique_ptr<test::ContextFixture> ShownAt(int scale, bool elements)
{
    // Has to stand before the fixture, whose canvases take up the scale when they are made. They
    // keep it after this object is gone, as the caller's check of Scale() shows.
    const platform::test::ScopedCanvasScale at(scale);
    auto f = std::make_unique<test::ContextFixture>();
    ProcessorState& st = *f->state;
    st.m_nFrameRows = static_cast<int>(kFrame.size());
    st.m_nFrameCols = static_cast<int>(kFrame[0].size());
    for (std::size_t i = 0; i < kFrame.size(); ++i)
        for (std::size_t j = 0; j < kFrame[i].size(); ++j)
            st.m_frame[i][j] = static_cast<Byte>(kFrame[i][j] - '0');
    // Carries the frame into medium A, so the frame must be filled in before this and the run must
    // come after it.
    f->processor.InitMedia(f->host);
    st.m_nObjRows = st.m_nObjCols = st.m_nMaskRows = st.m_nMaskCols = 2;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            st.m_object[i][j] = 1;
            // A mask of zeros leaves all four elements of the object to be compared.
            st.m_mask[i][j] = 0;
        }
    f->processor.RunParallel(f->host);
    if (elements) {
        // The element view is switched on over a matrix already shown, so the order of these two
        // calls matters.
        ShowMatrix(f->ctx, kShowA);
        ToggleElementView(f->ctx);
    } else {
        ShowResult(f->ctx);
    }
    return f;
}

TEST(MorvekViewScale, ResultAndElementViewsAreTheScaleOnePicturesEnlarged)
{
    for (const bool elements : {false, true}) {
        SCOPED_TRACE(elements ? "element view" : "result view");
        const auto one = ShownAt(1, elements);
        const auto two = ShownAt(2, elements);
        const platform::Canvas& a = one->canvases.m_canvas;
        const platform::Canvas& b = two->canvases.m_canvas;
        ASSERT_EQ(b.Scale(), 2);
        // Without this, two pictures lacking the red marks could still match each other.
        ASSERT_GT(CountRed(a), 0);
        // Only text is black: every red, blue or other line and fill is exact.
        const Color paper = elements ? kGrey : kWhite;
        const QRect all(0, 0, a.Width(), a.Height());
        std::vector<platform::test::TextArea> text = {{all, kBlack, paper}};
        std::vector<platform::test::GlyphAt> digits;
        if (!elements) {
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 5; ++j) {
                    // A found cell has its digit in red, so it is listed as a red text area and
                    // left out of the black digits.
                    const bool found = (i == 1 && j == 1) || (i == 2 && j == 4);
                    // Cells are 15 pixels wide and high and start at (10, 10): row 2, column 4
                    // lies at (70, 40).
                    const QPoint cell(10 + 15 * j, 10 + 15 * i);
                    if (found)
                        text.push_back({QRect(cell, QSize(15, 15)), kRed, kWhite});
                    else
                        digits.push_back({cell, QString(QChar(kFrame[i][j]))});
                }
        }
        EXPECT_TRUE(platform::test::EnlargementFaults(a, b, text).empty());
        if (elements) {
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 5; ++j)
                    digits.push_back({QPoint(55 * j + 25, 55 * i + 25), QString(QChar(kFrame[i][j]))});
        }
        // Compared with an empty list, not by a flag, so that a failure prints the glyphs
        // concerned.
        EXPECT_EQ(platform::test::BlurredGlyphs(a, b, one->canvases.Resources().m_fontNormal, kBlack, paper, digits),
                  std::vector<std::string>{});
    }
}

}  // namespace
