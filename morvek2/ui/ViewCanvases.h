#pragma once
#include <QRect>
#include <QSize>

#include "morvek2/engine/ProcessorControls.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

namespace morvek2 {

// The fonts and pens the view draws with.
struct DrawingResources {
    DrawingResources();

    platform::Font m_fontNormal;  // "Arial Cyr", 12 px, normal
    platform::Font m_fontBold;    // the same, bold
    platform::Pen m_penRed{platform::Rgb(255, 0, 0), 1};
    platform::Pen m_penBlue{platform::Rgb(0, 0, 255), 1};
    platform::Pen m_penBlack{platform::Rgb(0, 0, 0), 1};
};

// The view's off-screen surfaces and their operations. Painting copies
// m_canvas; m_genCanvas is the surface frame generation draws on and reads
// back; m_swatch is the 20 x 20 scratch picture. None of them repaints: the
// caller asks for that.
class ViewCanvases {
public:
    explicit ViewCanvases(QSize screen);

    platform::Canvas m_canvas;
    platform::Canvas m_genCanvas;
    platform::Canvas m_swatch;

    const DrawingResources& Resources() const { return m_resources; }
    QSize Screen() const { return m_screen; }

    // When the view's window is created: both canvases frame-sized, the swatch
    // 20 x 20, all in the background colour.
    void Create(ConstProcessorControls st);
    // Fills the screen-sized (or larger) area of both canvases: m_canvas with
    // the background, m_genCanvas the same but text background white.
    void Clear(ConstProcessorControls st);
    // Clear's part on m_canvas alone: the generation surface keeps its frame.
    void ClearDisplay(ConstProcessorControls st);
    // A new m_canvas of max(cols x cell width, screen) by max(rows x cell
    // height, screen) pixels, or of the given size, filled with the background.
    void ReCreate(ConstProcessorControls st);
    void ReCreate(ConstProcessorControls st, int width, int height);

    // The logical part of m_canvas the view's window shows: from now on the
    // canvas holds only that part (made, cleared or re-created included) and
    // draws the rest again from its recorded pictures when it is needed.
    void ShowArea(const QRect& area);

    // The view's total scrolling size.
    static QSize ScrollRange(ConstProcessorControls st);
    // The width and height Clear and ReCreate cover for the current cell size.
    QSize ClearExtent(ConstProcessorControls st) const;

    static platform::Color Background(ConstProcessorControls st);

private:
    void Fill(platform::Canvas& canvas, platform::Color color, int penWidth, int width, int height,
              platform::Color textBackground);

    void HoldShownArea();

    DrawingResources m_resources;
    QSize m_screen;
    QRect m_shown;  // empty until the view tells it: everything held
};

}  // namespace morvek2
