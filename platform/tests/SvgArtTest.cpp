/*
 * Checks drawing SVG files to images and icons, and the use of such art on toolbar buttons. Crisp
 * images are compared pixel by pixel with a formula for the shapes in the fixture, at several
 * scales; smooth ones need only show some blending. Files that cannot be drawn must give null
 * results, and a button with such art falls back to its strip image.
 */
#include "platform/FrameWindow.h"
#include "platform/SvgArt.h"
#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kEdges = QStringLiteral(LABS_TESTDATA_DIR "/svg/edges.svg");

// Whether the middle of pixel (x, y) of an 8 x 8 picture scaled by k lies in the
// fixture's block or triangle.
QRgb Expected(int x, int y, int k)
{
    // Dividing by k brings the middle back to the 8 x 8 drawing. Pixel 1 at scale 1 gives 1.5,
    // left of the block's edge at 1.53; pixel 3 at scale 2 gives 1.75, inside it.
    const double cx = (x + 0.5) / k, cy = (y + 0.5) / k;
    if (cx > 1.53 && cx < 4 && cy > 1 && cy < 3)
        return qRgb(255, 0, 0);
    // The slant runs from (4, 0) to (8, 8). No middle falls exactly on it, since 2 * (x + 0.5) is
    // whole and y + 0.5 is not, so there are no ties to settle.
    if (cx > 4 && cy > 2 * (cx - 4))
        return qRgb(0, 0, 255);
    return qRgba(0, 0, 0, 0);
}

}  // namespace

TEST(SvgArt, CrispEdgesGiveEachPixelTheColourAtItsMiddle)
{
    for (int k : {1, 2, 3}) {
        const QImage image = RenderSvg(kEdges, QSize(8 * k, 8 * k), SvgEdges::Crisp);
        ASSERT_EQ(image.size(), QSize(8 * k, 8 * k));
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                wrong += image.pixel(x, y) != Expected(x, y, k) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << "scale " << k;
    }
    // Smooth edges blend along the slant.
    const QImage smooth = RenderSvg(kEdges, QSize(8, 8));
    // Only partly transparent pixels count as blended; those fully inside or outside a shape have
    // alpha 255 or 0.
    int blended = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            blended += qAlpha(smooth.pixel(x, y)) != 0 && qAlpha(smooth.pixel(x, y)) != 255 ? 1 : 0;
    EXPECT_GT(blended, 0);
}

TEST(SvgArt, AFileThatIsNoPictureGivesNothing)
{
    for (const QString& path :
         {QStringLiteral(LABS_TESTDATA_DIR "/svg/not-svg.svg"), QStringLiteral(LABS_TESTDATA_DIR "/svg/missing.svg")}) {
        EXPECT_TRUE(RenderSvg(path, QSize(16, 16)).isNull()) << path.toStdString();
        EXPECT_TRUE(SvgIcon(path).isNull()) << path.toStdString();
    }
    // A size with no area gives a null image even for a good file.
    EXPECT_TRUE(RenderSvg(kEdges, QSize(0, 16)).isNull());
    const QIcon icon = SvgIcon(kEdges);
    for (int side : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
}

TEST(SvgArt, ToolbarButtonsWithArtAreDrawnAgainForDenseScreens)
{
    constexpr int kFirst = 41001, kSecond = 41002;
    FrameWindow frame;
    // Two 16 x 16 images side by side, one for each button. Green does not occur in the art, so a
    // pixel's colour tells which source drew it.
    QImage strip(32, 16, QImage::Format_ARGB32);
    strip.fill(Qt::green);
    // The second button's art is not a picture: it keeps its strip image alone.
    QToolBar* bar = frame.AddToolBar(
        {200, {16, 16}, {kFirst, kSecond}, strip, {kEdges, QStringLiteral(LABS_TESTDATA_DIR "/svg/not-svg.svg")}});
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 2);
    const QIcon dense = actions[0]->icon();
    // 16 x 16 comes from the strip; the two larger sizes are drawn from the art.
    EXPECT_EQ(dense.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}}));
    // At a scale of 1 the strip's own image; at 2 the art.
    EXPECT_EQ(dense.pixmap(QSize(16, 16)).toImage().pixel(0, 0), qRgb(0, 255, 0));
    // At four times the drawing's size, pixel (20, 28) has its middle at (5.125, 7.125). That is
    // below the slant, which is at 2.25 there, so it is blue.
    EXPECT_EQ(dense.pixmap(QSize(32, 32)).toImage().pixel(20, 28), qRgb(0, 0, 255));
    EXPECT_EQ(actions[1]->icon().availableSizes(), QList<QSize>({{16, 16}}));
}
