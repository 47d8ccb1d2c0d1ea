#include "platform/SvgArt.h"
#include <gtest/gtest.h>

// A build without Qt Svg: the art comes drawn by the host at the toolbar sizes.
using namespace platform;

namespace {

const QString kEdges = QStringLiteral(":/svgtest/svg/edges.svg");

// Whether the middle of pixel (x, y) of the 8 x 8 fixture drawn twice as large lies in
// its block or triangle.
QRgb Expected(int x, int y)
{
    const double cx = (x + 0.5) / 2, cy = (y + 0.5) / 2;
    if (cx > 1.53 && cx < 4 && cy > 1 && cy < 3)
        return qRgb(255, 0, 0);
    if (cx > 4 && cy > 2 * (cx - 4))
        return qRgb(0, 0, 255);
    return qRgba(0, 0, 0, 0);
}

}  // namespace

TEST(SvgArtDrawn, TheHostsCrispAndSmoothPicturesAreServed)
{
    const QImage crisp = RenderSvg(kEdges, QSize(16, 16), SvgEdges::Crisp);
    ASSERT_EQ(crisp.size(), QSize(16, 16));
    ASSERT_EQ(crisp.format(), QImage::Format_ARGB32);
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            wrong += crisp.pixel(x, y) != Expected(x, y) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
    const QImage smooth = RenderSvg(kEdges, QSize(32, 32));
    ASSERT_EQ(smooth.size(), QSize(32, 32));
    int blended = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            blended += qAlpha(smooth.pixel(x, y)) != 0 && qAlpha(smooth.pixel(x, y)) != 255 ? 1 : 0;
    EXPECT_GT(blended, 0);
}

TEST(SvgArtDrawn, SizesAndFilesNotDrawnGiveNothing)
{
    EXPECT_TRUE(RenderSvg(kEdges, QSize(20, 20)).isNull());
    EXPECT_TRUE(RenderSvg(kEdges, QSize(0, 16)).isNull());
    EXPECT_TRUE(RenderSvg(QStringLiteral(":/svgtest/svg/missing.svg"), QSize(16, 16)).isNull());
    // A toolbar picture: drawn crisp at the buttons' size and smooth at three times it,
    // not at every icon size.
    EXPECT_EQ(SvgIcon(kEdges).availableSizes(), QList<QSize>({{16, 16}, {48, 48}}));
}
