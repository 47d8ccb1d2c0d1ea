/*
 * Gives a view its own scroll bars, shown only when the total size does not fit. SetScrollSizes
 * and each resize lead to LayoutBars, which decides on the bars, places them and sets their ranges
 * and steps. The bars' values are the scroll position: wheel, keys and calls move a bar, and its
 * valueChanged repaints the view and calls OnScrolled. ScrollSteps::Window makes steps, colours,
 * wheel and keys behave as in a Qt scroll area.
 */
#include "platform/ScrollView.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The square where the two bars meet, painted by the style as in a scroll area.
class BarCorner : public QWidget {
public:
    explicit BarCorner(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &option, &painter, this);
    }
};

// Qt's scroll areas step a line by this much.
constexpr int kWindowLine = 20;

}  // namespace

ScrollView::ScrollView(QWidget* parent)
    : View(parent), m_hBar(new QScrollBar(Qt::Horizontal, this)), m_vBar(new QScrollBar(Qt::Vertical, this)),
      m_corner(new BarCorner(this))
{
    m_hBar->setObjectName(QStringLiteral("hscroll"));
    m_vBar->setObjectName(QStringLiteral("vscroll"));
    // Scroll bars never take the keyboard: keys belong to the view.
    m_hBar->setFocusPolicy(Qt::NoFocus);
    m_vBar->setFocusPolicy(Qt::NoFocus);
    // The single place that reacts to scrolling, whatever moved the bar. Setting a bar to the
    // value it already has emits nothing, so OnScrolled is not called then.
    for (QScrollBar* bar : {m_hBar, m_vBar})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            update();
            OnScrolled();
        });
    LayoutBars();
}

void ScrollView::SetScrollSizes(QSize total, ScrollSteps steps)
{
    // Negative sizes count as zero, and a zero size needs no bar.
    m_total = QSize(std::max(total.width(), 0), std::max(total.height(), 0));
    m_steps = steps;
    if (steps == ScrollSteps::Window) {
        // The bars and the square between them look as a scroll area's: in the
        // program's colours over its window colour, whatever the view paints there.
        QPalette palette = QApplication::palette();
        // Marks every colour as set explicitly, so that none is inherited from the view's own
        // palette.
        palette.setResolveMask(~QPalette::ResolveMask(0));
        for (QWidget* part : {static_cast<QWidget*>(m_hBar), static_cast<QWidget*>(m_vBar), m_corner}) {
            part->setPalette(palette);
            part->setAutoFillBackground(true);
        }
    }
    LayoutBars();
    update();
}

QPoint ScrollView::ScrollPosition() const
{
    // isHidden() and not isVisible(): a bar meant to be shown counts even while the view itself is
    // not yet on screen.
    return {!m_hBar->isHidden() ? m_hBar->value() : 0, !m_vBar->isHidden() ? m_vBar->value() : 0};
}

void ScrollView::ScrollToPosition(QPoint position)
{
    m_hBar->setValue(position.x());
    m_vBar->setValue(position.y());
}

// Moves each axis only as far as needed to bring the point inside the margin. With an extent of
// 100, a margin of 10 and a position of 0, a point at 150 lies beyond 90, so the bar goes to 150 -
// 100 + 10 = 60 and the point shows at 90.
void ScrollView::EnsureVisible(int x, int y, int xMargin, int yMargin)
{
    const QRect client = ClientRect();
    const auto axis = [](QScrollBar* bar, int at, int margin, int extent) {
        if (at - margin < bar->value())
            bar->setValue(std::max(0, at - margin));
        else if (at > bar->value() + extent - margin)
            bar->setValue(std::min(at - extent + margin, bar->maximum()));
    };
    axis(m_hBar, x, xMargin, client.width());
    axis(m_vBar, y, yMargin, client.height());
}

// Uses the same size hints as LayoutBars, so both agree on the area left beside the bars.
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

// In Window mode the view may not shrink below the room its two bars need.
QSize ScrollView::minimumSizeHint() const
{
    if (m_steps != ScrollSteps::Window)
        return View::minimumSizeHint();
    const QSize h = m_hBar->sizeHint();
    const QSize v = m_vBar->sizeHint();
    return {h.width() + v.width(), v.height() + h.height()};
}

// Child widgets created later are stacked above the bars, which this puts right.
void ScrollView::KeepBarsOnTop()
{
    m_hBar->raise();
    m_vBar->raise();
    m_corner->raise();
}

void ScrollView::LayoutBars()
{
    const int barW = m_vBar->sizeHint().width();
    const int barH = m_hBar->sizeHint().height();
    // Each bar is needed when the area does not fit beside the other one.
    bool needH = m_total.width() > width();
    bool needV = m_total.height() > height();
    // One bar takes room from the other direction. In a view of 200 by 100 with bars of 16, a
    // total of 190 by 150 needs the vertical bar; that leaves 184, so the horizontal one is needed
    // too. One pass is enough, because the second check already uses the result of the first.
    needH = needH || (needV && m_total.width() > width() - barW);
    needV = needV || (needH && m_total.height() > height() - barH);
    const int clientW = std::max(width() - (needV ? barW : 0), 0);
    const int clientH = std::max(height() - (needH ? barH : 0), 0);

    m_hBar->setVisible(needH);
    m_vBar->setVisible(needV);
    m_hBar->setGeometry(0, height() - barH, clientW, barH);
    m_vBar->setGeometry(width() - barW, 0, barW, clientH);
    m_corner->setGeometry(clientW, clientH, barW, barH);
    m_corner->setVisible(needH && needV && m_steps == ScrollSteps::Window);

    const auto steps = [this](QScrollBar* bar, int total, int client) {
        // The last position shows the end of the area: a total of 150 in a client of 84 gives 0 to
        // 66. A smaller range pulls the value in, so OnScrolled can be called from within the
        // layout.
        bar->setRange(0, std::max(total - client, 0));
        if (m_steps == ScrollSteps::Window) {
            bar->setPageStep(client);
            bar->setSingleStep(kWindowLine);
            return;
        }
        // Outside Window mode the steps follow the total: 1000 gives a page of 100 and a line of
        // 10. Neither drops below 1, so small areas still move.
        const int page = std::max(total / 10, 1);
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
    if (m_steps == ScrollSteps::Window) {
        // The bar moves itself, as in a scroll area.
        QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? m_hBar : m_vBar;
        QApplication::sendEvent(bar, event);
        return;
    }
    // Shift, or a movement with no vertical part, scrolls sideways.
    QScrollBar* bar = (delta.y() == 0 || (event->modifiers() & Qt::ShiftModifier)) ? m_hBar : m_vBar;
    const int angle = delta.y() != 0 ? delta.y() : delta.x();
    // With nothing to scroll in that direction the base class handles the event.
    if (bar->isHidden() || angle == 0) {
        View::wheelEvent(event);
        return;
    }
    // A notch (120) scrolls three lines. Touchpads send small parts of a notch: they add
    // up, a line for every third of a notch.
    if (bar != m_wheelBar) {
        // What is left of a notch belongs to one bar and is dropped when the direction changes.
        m_wheelBar = bar;
        m_wheelAngle = 0;
    }
    m_wheelAngle += angle;
    // An angle of 50 gives one line and keeps 10 for the next event. Division rounds toward zero,
    // so -50 gives -1 and keeps -10, the same in both directions.
    const int lines = m_wheelAngle / 40;
    m_wheelAngle -= lines * 40;
    // A positive angle means turning away from the user, which moves toward the start.
    bar->setValue(bar->value() - lines * bar->singleStep());
    event->accept();
}

void ScrollView::keyPressEvent(QKeyEvent* event)
{
    // Keys that produce characters go to the base class, as does every key outside Window mode.
    if (m_steps != ScrollSteps::Window || !View::CharsOf(*event).isEmpty()) {
        View::keyPressEvent(event);
        return;
    }
    // In a right-to-left layout the horizontal bar runs the other way, so the steps are swapped to
    // keep Left moving left.
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    if (event->matches(QKeySequence::MoveToPreviousPage))
        m_vBar->triggerAction(QScrollBar::SliderPageStepSub);
    else if (event->matches(QKeySequence::MoveToNextPage))
        m_vBar->triggerAction(QScrollBar::SliderPageStepAdd);
    else if (event->key() == Qt::Key_Up)
        m_vBar->triggerAction(QScrollBar::SliderSingleStepSub);
    else if (event->key() == Qt::Key_Down)
        m_vBar->triggerAction(QScrollBar::SliderSingleStepAdd);
    else if (event->key() == Qt::Key_Left)
        m_hBar->triggerAction(leftToRight ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd);
    else if (event->key() == Qt::Key_Right)
        m_hBar->triggerAction(leftToRight ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub);
    else {
        View::keyPressEvent(event);
        return;
    }
    event->accept();
}

}  // namespace platform
