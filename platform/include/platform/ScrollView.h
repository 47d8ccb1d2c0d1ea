#pragma once
#include "platform/View.h"
#include <QPoint>
#include <QSize>

class QScrollBar;

namespace platform {

// How far a page and a line of a ScrollView go, and which input scrolls it.
enum class ScrollSteps {
    // The classic scrolling view: a page is a tenth of the area, a line a tenth of a
    // page; keys do not scroll; a wheel notch scrolls three lines (Shift: sideways).
    TenthsOfTheArea,
    // A window onto a drawing laid out for a larger window, as Qt's scroll areas
    // behave: a page is what the window shows, a line 20 pixels; the arrow and page
    // keys the view leaves unused scroll it, and the wheel moves the bars as they
    // move themselves.
    Window,
};

// A view over a larger logical area: two scroll bars at the edges, shown only when
// the area does not fit. The subclass paints the part of its area that starts at
// ScrollPosition() into ClientRect(). Every scrolled view of the programs is one:
// morvek2's view with the classic steps, the lab views as a window onto their
// largest drawing.
// Hand-made, not a QAbstractScrollArea: it must be a platform::View, which routes the
// commands and takes the keys, and it paints on itself where a scroll area paints on
// a viewport child.
class ScrollView : public View {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);

    void SetScrollSizes(QSize total, ScrollSteps steps = ScrollSteps::TenthsOfTheArea);
    QSize TotalSize() const { return m_total; }
    QPoint ScrollPosition() const;
    void ScrollToPosition(QPoint position);
    // Scrolls as little as brings the area's point (x, y) into the client with the
    // margins around it, or as near as the range allows.
    void EnsureVisible(int x, int y, int xMargin, int yMargin);
    // The part of the window not covered by the scroll bars.
    QRect ClientRect() const;

    // For a child that raises itself (the caret): it stays under the bars, as under a
    // scroll area's edges.
    void KeepBarsOnTop();

    QScrollBar* HorizontalBar() const { return m_hBar; }
    QScrollBar* VerticalBar() const { return m_vBar; }

    // A window keeps room for its two bars, as a scroll area does.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // After the position changed; the view has already been asked to repaint.
    virtual void OnScrolled() {}

private:
    void LayoutBars();

    QSize m_total;
    ScrollSteps m_steps = ScrollSteps::TenthsOfTheArea;
    QScrollBar* m_hBar;
    QScrollBar* m_vBar;
    // The square between two shown bars, painted as a scroll area paints it; in the
    // classic steps the view's own picture shows there.
    QWidget* m_corner;
    // Wheel turns not yet scrolled, in eighths of a degree, and the bar they are for.
    int m_wheelAngle = 0;
    QScrollBar* m_wheelBar = nullptr;
};

}  // namespace platform
