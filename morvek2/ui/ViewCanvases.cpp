/*
 * Keeps the view's off-screen canvases sized and filled with the background colour taken from the
 * processor controls. Create makes all three; after that Clear and ClearDisplay repaint over the
 * existing ones, while ReCreate replaces only m_canvas. Whatever makes or clears m_canvas ends in
 * HoldShownArea, so the area given to ShowArea stays in force.
 */
#include "ViewCanvases.h"

#include <algorithm>

namespace morvek2 {

namespace {
platform::FontRequest ViewFont(int weight)
{
    return platform::FontRequest{QStringLiteral("Arial Cyr"), 12, weight, false};
}
}  // namespace

DrawingResources::DrawingResources()
    : m_fontNormal(ViewFont(platform::kWeightNormal)), m_fontBold(ViewFont(platform::kWeightBold))
{
}

ViewCanvases::ViewCanvases(QSize screen) : m_screen(screen) {}

platform::Color ViewCanvases::Background(ConstProcessorControls st)
{
    return platform::Rgb(st.m_nBkRed, st.m_nBkGreen, st.m_nBkBlue);
}

// The pen has the brush's colour, so the rectangle shows no outline. The brush, pen, font and text
// background stay selected for whatever is drawn next.
void ViewCanvases::Fill(platform::Canvas& canvas, platform::Color color, int penWidth, int width, int height,
                        platform::Color textBackground)
{
    canvas.SelectBrush(platform::Brush::Solid(color));
    canvas.SelectPen(platform::Pen{color, penWidth});
    canvas.SelectFont(m_resources.m_fontNormal);
    canvas.SetBkColor(textBackground);
    canvas.Rectangle(0, 0, width, height);
}

void ViewCanvases::Create(ConstProcessorControls st)
{
    const platform::Color bk = Background(st);
    // A frame with no columns or rows still gets a canvas of at least 1 x 1.
    const int w = std::max(st.m_nFrameCols, 1);
    const int h = std::max(st.m_nFrameRows, 1);
    m_canvas.Create(w, h, bk);
    m_genCanvas.Create(w, h, bk);
    m_swatch.Create(20, 20, bk);
    Fill(m_canvas, bk, 2, w, h, bk);
    Fill(m_genCanvas, bk, 2, w, h, bk);
    Fill(m_swatch, bk, 2, 20, 20, bk);
    HoldShownArea();
}

void ViewCanvases::ShowArea(const QRect& area)
{
    m_shown = area;
    HoldShownArea();
}

void ViewCanvases::HoldShownArea()
{
    // An empty area skips HoldOnly, so passing one to ShowArea does not undo an earlier hold.
    if (!m_shown.isEmpty())
        m_canvas.HoldOnly(m_shown);
}

QSize ViewCanvases::ClearExtent(ConstProcessorControls st) const
{
    // Each side is chosen separately: on a 1280 x 1024 screen, 200 columns of 10 and 60 rows of 10
    // give 2000 x 1024.
    return {std::max(st.m_nFrameCols * st.m_nCellWidth, m_screen.width()),
            std::max(st.m_nFrameRows * st.m_nCellHeight, m_screen.height())};
}

void ViewCanvases::Clear(ConstProcessorControls st)
{
    ClearDisplay(st);
    const QSize extent = ClearExtent(st);
    Fill(m_genCanvas, Background(st), 2, extent.width(), extent.height(), platform::Rgb(255, 255, 255));
}

void ViewCanvases::ClearDisplay(ConstProcessorControls st)
{
    const platform::Color bk = Background(st);
    const QSize extent = ClearExtent(st);
    Fill(m_canvas, bk, 2, extent.width(), extent.height(), bk);
    HoldShownArea();
}

void ViewCanvases::ReCreate(ConstProcessorControls st)
{
    const QSize extent = ClearExtent(st);
    ReCreate(st, extent.width(), extent.height());
}

void ViewCanvases::ReCreate(ConstProcessorControls st, int width, int height)
{
    const platform::Color bk = Background(st);
    width = std::max(width, 1);
    height = std::max(height, 1);
    m_canvas.Create(width, height, bk);
    Fill(m_canvas, bk, 1, width, height, bk);
    HoldShownArea();
}

QSize ViewCanvases::ScrollRange(ConstProcessorControls st)
{
    // Mode 1 counts one pixel per frame element, ignoring the cell size; unlike ClearExtent,
    // neither result is raised to the screen size.
    if (st.m_nDisplayMode == 1)
        return {st.m_nFrameCols, st.m_nFrameRows};
    return {st.m_nFrameCols * st.m_nCellWidth, st.m_nFrameRows * st.m_nCellHeight};
}

}  // namespace morvek2
