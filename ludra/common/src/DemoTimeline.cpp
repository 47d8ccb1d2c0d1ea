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

std::vector<DemoTimeline::Segment> DemoTimeline::Segments() const
{
    // The phases in order; steps before the first phase make a segment of their own.
    std::vector<Segment> segments;
    for (const StepMark& m : m_marks) {
        if (m.level != 0 || m.firstStep >= m_count)
            continue;
        if (segments.empty() && m.firstStep > 0)
            segments.push_back({0, m.firstStep, nullptr, 0, 0});
        if (!segments.empty() && segments.back().first == m.firstStep)
            segments.pop_back();  // an empty phase
        if (!segments.empty())
            segments.back().steps = m.firstStep - segments.back().first;
        segments.push_back({m.firstStep, m_count - m.firstStep, &m, 0, 0});
    }
    if (segments.empty())
        segments.push_back({0, m_count, nullptr, 0, 0});
    // In proportion to their steps, but a short phase is still wide enough to read its
    // name (within a fair share of the width).
    const int w = width();
    const int n = static_cast<int>(segments.size());
    std::vector<double> minimum(segments.size(), 0.0);
    double fixed = 0;
    double freeSteps = 0;
    for (int k = 0; k < n; ++k) {
        Segment& g = segments[static_cast<std::size_t>(k)];
        const double name = g.mark != nullptr ? fontMetrics().horizontalAdvance(g.mark->label) + 10.0 : 0.0;
        minimum[static_cast<std::size_t>(k)] = std::min(name, double(w) / (2 * n));
        if (double(g.steps) * w / m_count < minimum[static_cast<std::size_t>(k)])
            fixed += minimum[static_cast<std::size_t>(k)];
        else
            freeSteps += g.steps;
    }
    double x = 0;
    for (int k = 0; k < n; ++k) {
        Segment& g = segments[static_cast<std::size_t>(k)];
        const double natural = double(g.steps) * w / m_count;
        const double width = natural < minimum[static_cast<std::size_t>(k)]
                                 ? minimum[static_cast<std::size_t>(k)]
                                 : (freeSteps > 0 ? (w - fixed) * g.steps / freeSteps : natural);
        g.x = x;
        g.width = width;
        x += width;
    }
    return segments;
}

int DemoTimeline::XOf(int step) const
{
    if (m_count <= 0)
        return 0;
    const std::vector<Segment> segments = Segments();
    for (const Segment& g : segments)
        if (step < g.first + g.steps || &g == &segments.back())
            return int(g.x + g.width * (step - g.first) / std::max(g.steps, 1));
    return width();
}

int DemoTimeline::StepAt(int x) const
{
    if (m_count <= 0 || width() <= 0)
        return 0;
    const std::vector<Segment> segments = Segments();
    for (const Segment& g : segments)
        if (x < g.x + g.width)
            return std::clamp(g.first + int((x - g.x) * g.steps / std::max(g.width, 1.0)), 0, m_count - 1);
    return m_count - 1;
}

void DemoTimeline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = height();
    p.fillRect(rect(), Qt::white);
    const std::vector<Segment> segments = Segments();
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& g = segments[k];
        const QRect segment(int(g.x), 0, std::max(int(g.width), 1), h - 1);
        p.fillRect(segment, kPhaseShades[k % std::size(kPhaseShades)]);
        p.setPen(QColor(120, 120, 120));
        p.drawLine(segment.left(), 0, segment.left(), h);
        if (g.mark == nullptr)
            continue;
        p.setPen(Qt::black);
        const QRect text = segment.adjusted(4, 2, -2, -h / 2);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(g.mark->label, Qt::ElideRight, text.width()));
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
        // Translucent over a wide slot, so that the phase's name stays readable.
        const int x = XOf(m_current);
        const int w = XOf(m_current + 1) - x;
        if (w > 3)
            p.fillRect(QRect(x, 0, w, h), QColor(215, 0, 0, 70));
        p.fillRect(QRect(x, 0, 3, h), QColor(215, 0, 0));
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
