/*
 * Shows a window onto a larger area with two child scroll bars. New sizes and resizes go through
 * LayoutBars, which decides the bars' visibility, places and ranges. The wheel and
 * ScrollToPosition just set bar values, and a changed value repaints the view. The bars themselves
 * hold the position, so there is no second copy to keep in step.
 */
#include "platform/ScrollView.h"
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace platform {

ScrollView::ScrollView(QWidget* parent)
    : View(parent), m_hBar(new QScrollBar(Qt::Horizontal, this)), m_vBar(new QScrollBar(Qt::Vertical, this))
{
    m_hBar->setObjectName(QStringLiteral("hscroll"));
    m_vBar->setObjectName(QStringLiteral("vscroll"));
    // Scroll bars never take the keyboard: keys belong to the view.
    m_hBar->setFocusPolicy(Qt::NoFocus);
    m_vBar->setFocusPolicy(Qt::NoFocus);
    for (QScrollBar* bar : {m_hBar, m_vBar})
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    LayoutBars();
}

void ScrollView::SetScrollSizes(QSize total)
{
    m_total = QSize(std::max(total.width(), 0), std::max(total.height(), 0));
    LayoutBars();
    update();
}

QPoint ScrollView::ScrollPosition() const
{
    // isHidden, unlike isVisible, gives the right answer even before the view itself is shown.
    return {!m_hBar->isHidden() ? m_hBar->value() : 0, !m_vBar->isHidden() ? m_vBar->value() : 0};
}

void ScrollView::ScrollToPosition(QPoint position)
{
    // QScrollBar limits the value to its range, so a position too far out ends at the nearest
    // edge.
    m_hBar->setValue(position.x());
    m_vBar->setValue(position.y());
}

QRect ScrollView::ClientRect() const
{
    int w = width();
    int h = height();
    if (!m_vBar->isHidden())
        w -= m_vBar->sizeHint().width();
    if (!m_hBar->isHidden())
        h -= m_hBar->sizeHint().height();
    return {0, 0, std::max(w, 0), std::max(h, 0)};
}

void ScrollView::LayoutBars()
{
    const int barW = m_vBar->sizeHint().width();
    const int barH = m_hBar->sizeHint().height();
    // Each bar is needed when the area does not fit beside the other one.
    bool needH = m_total.width() > width();
    bool needV = m_total.height() > height();
    // One bar can force the other: in a 100 x 100 view with 15-pixel bars, a 95 x 200 area needs
    // the vertical bar, which leaves 85 columns, so the horizontal one is needed too.
    needH = needH || (needV && m_total.width() > width() - barW);
    needV = needV || (needH && m_total.height() > height() - barH);
    const int clientW = std::max(width() - (needV ? barW : 0), 0);
    const int clientH = std::max(height() - (needH ? barH : 0), 0);

    m_hBar->setVisible(needH);
    m_vBar->setVisible(needV);
    m_hBar->setGeometry(0, height() - barH, clientW, barH);
    m_vBar->setGeometry(width() - barW, 0, barW, clientH);

    const auto steps = [](QScrollBar* bar, int total, int client) {
        // A total of 1000 gives pages of 100 and lines of 10; the lower limit of 1 keeps small
        // areas scrollable.
        const int page = std::max(total / 10, 1);
        // Setting the range also pulls back a value that has become too large after the view grew.
        bar->setRange(0, std::max(total - client, 0));
        bar->setPageStep(page);
        bar->setSingleStep(std::max(page / 10, 1));
    };
    steps(m_hBar, m_total.width(), clientW);
    steps(m_vBar, m_total.height(), clientH);
}

void ScrollView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    LayoutBars();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    QScrollBar* bar = (delta.y() == 0 || (event->modifiers() & Qt::ShiftModifier)) ? m_hBar : m_vBar;
    const int angle = delta.y() != 0 ? delta.y() : delta.x();
    if (bar->isHidden() || angle == 0) {
        View::wheelEvent(event);
        return;
    }
    // A notch (120) scrolls three lines. Touchpads send small parts of a notch: they add
    // up, a line for every third of a notch.
    if (bar != m_wheelBar) {
        // A remainder left from one bar must not move the other.
        m_wheelBar = bar;
        m_wheelAngle = 0;
    }
    m_wheelAngle += angle;
    // Division rounds towards zero, so the rest keeps its sign: 50 scrolls one line and leaves 10,
    // while -30 scrolls none and leaves -30.
    const int lines = m_wheelAngle / 40;
    m_wheelAngle -= lines * 40;
    bar->setValue(bar->value() - lines * bar->singleStep());
    event->accept();
}

}  // namespace platform
