#include "ludra/DemoTimeline.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ludra {

namespace {

const QColor kPhaseShades[] = {QColor(214, 228, 250), QColor(250, 232, 205), QColor(220, 242, 220),
                               QColor(240, 222, 245)};

}  // namespace

DemoTimeline::DemoTimeline(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral("Этапы демонстрации: щелчок переходит к шагу"));
    setStatusTip(toolTip());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DemoTimeline::sizeHint() const { return {400, fontMetrics().height() * 2 + 10}; }

void DemoTimeline::SetSteps(int count, std::vector<StepMark> marks, std::vector<int> events)
{
    m_count = std::max(count, 0);
    m_marks = std::move(marks);
    m_events = std::move(events);
    setMinimumHeight(sizeHint().height());
    update();
}

void DemoTimeline::SetCurrent(int step)
{
    m_current = step;
    update();
}

int DemoTimeline::XOf(int step) const
{
    if (m_count <= 0)
        return 0;
    return int(double(step) * width() / m_count);
}

int DemoTimeline::StepAt(int x) const
{
    if (m_count <= 0 || width() <= 0)
        return 0;
    return std::clamp(int(double(x) * m_count / width()), 0, m_count - 1);
}

void DemoTimeline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = height();
    p.fillRect(rect(), Qt::white);
    std::vector<const StepMark*> phases;
    for (const StepMark& m : m_marks)
        if (m.level == 0)
            phases.push_back(&m);
    for (std::size_t k = 0; k < phases.size(); ++k) {
        const int x0 = XOf(phases[k]->firstStep);
        const int x1 = k + 1 < phases.size() ? XOf(phases[k + 1]->firstStep) : width();
        const QRect segment(x0, 0, std::max(x1 - x0, 1), h - 1);
        p.fillRect(segment, kPhaseShades[k % std::size(kPhaseShades)]);
        p.setPen(QColor(120, 120, 120));
        p.drawLine(x0, 0, x0, h);
        p.setPen(Qt::black);
        const QRect text = segment.adjusted(4, 2, -2, -h / 2);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(phases[k]->label, Qt::ElideRight, text.width()));
    }
    p.setPen(QColor(110, 110, 110));
    for (const StepMark& m : m_marks)
        if (m.level > 0)
            p.drawLine(XOf(m.firstStep), h / 2 + 2, XOf(m.firstStep), h - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 60, 0));
    for (int e : m_events)
        p.drawEllipse(QPoint(XOf(e) + 1, h * 3 / 4), 3, 3);
    if (m_count > 0) {
        const int x = XOf(m_current);
        const int w = std::max(XOf(m_current + 1) - x, 3);
        p.fillRect(QRect(x, 0, w, h), QColor(215, 0, 0));
    }
    p.setPen(QColor(150, 150, 150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DemoTimeline::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_count > 0)
        emit Jump(StepAt(event->position().toPoint().x()));
    QWidget::mousePressEvent(event);
}

}  // namespace ludra
