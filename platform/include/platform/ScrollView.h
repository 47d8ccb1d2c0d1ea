#pragma once
#include "platform/View.h"
#include <QPoint>
#include <QSize>

class QScrollBar;

namespace platform {

// A view over a larger logical area: two scroll bars at the edges, shown only when
// the area does not fit. Page and line steps follow the classic defaults: a page is a
// tenth of the area, a line a tenth of a page. The subclass paints the part of its area
// that starts at ScrollPosition().
// Hand-made, not a QAbstractScrollArea: it must be a platform::View, which routes the
// commands, and it paints on itself where a scroll area paints on a viewport child.
class ScrollView : public View {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);

    void SetScrollSizes(QSize total);
    QSize TotalSize() const { return m_total; }
    QPoint ScrollPosition() const;
    void ScrollToPosition(QPoint position);
    // The part of the window not covered by the scroll bars.
    QRect ClientRect() const;

    QScrollBar* HorizontalBar() const { return m_hBar; }
    QScrollBar* VerticalBar() const { return m_vBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void LayoutBars();

    QSize m_total;
    QScrollBar* m_hBar;
    QScrollBar* m_vBar;
    // Wheel turns not yet scrolled, in eighths of a degree, and the bar they are for.
    int m_wheelAngle = 0;
    QScrollBar* m_wheelBar = nullptr;
};

}  // namespace platform
