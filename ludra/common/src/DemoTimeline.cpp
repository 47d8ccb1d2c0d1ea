/*
 * Draws the steps of a demonstration as a strip of coloured phases, with ticks for deeper marks,
 * dots for events and a red bar at the current step, and reports a click as a jump to a step. The
 * layout is not stored: Segments works it out from the marks and the widget's width each time
 * drawing, tooltips, labels or the mapping between steps and pixels need it. A segment points into
 * m_marks, so it must not be kept across a call of SetSteps.
 */
#include "ludra/DemoTimeline.h"
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>
#include <algorithm>

namespace ludra {

namespace {

const QColor kPhaseShades[] = {QColor(214, 228, 250), QColor(250, 232, 205), QColor(220, 242, 220),
                               QColor(240, 222, 245)};

// The first number in a phase's name ("3" of "шаг покрытия 3: выбор строки").
QString NumberIn(const QString& name)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return number.match(name).captured();
}

}  // namespace

DemoTimeline::DemoTimeline(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral("Этапы демонстрации: щелчок переходит к шагу"));
    setStatusTip(toolTip());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Two lines high: the names go in the upper half, the ticks and event dots in the lower.
QSize DemoTimeline::sizeHint() const { return {400, fontMetrics().height() * 2 + 10}; }

void DemoTimeline::SetSteps(int count, std::vector<StepMark> marks, std::vector<int> events)
{
    // A negative count becomes 0, at which XOf and StepAt return 0 and clicks are not reported.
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
        // Deeper marks do not divide the strip, and a phase that begins at or beyond the count has
        // no steps to show.
        if (m.level != 0 || m.firstStep >= m_count)
            continue;
        if (segments.empty() && m.firstStep > 0)
            segments.push_back({0, m.firstStep, nullptr, 0, 0});
        // When two phases begin at the same step, the later one replaces the earlier.
        if (!segments.empty() && segments.back().first == m.firstStep)
            segments.pop_back();  // an empty phase
        // A phase runs to the end of the run until the next one cuts it short. With 10 steps and
        // phases at 2 and 6, the segments are 0 to 1 without a mark, 2 to 5, and 6 to 9. This
        // relies on the marks being in step order.
        if (!segments.empty())
            segments.back().steps = m.firstStep - segments.back().first;
        segments.push_back({m.firstStep, m_count - m.firstStep, &m, 0, 0});
    }
    if (segments.empty())
        segments.push_back({0, m_count, nullptr, 0, 0});
    // In proportion to their steps, but a short phase is still wide enough for its
    // name, as long as the short ones together leave most of the width to the rest.
    const int w = width();
    const int n = static_cast<int>(segments.size());
    // Room for the whole names where the width allows it, else for the short ones, else
    // for a number where a phase has one.
    std::vector<double> minimum(segments.size(), 0.0);
    double wanted = 0;
    // Each round overwrites the minimum widths of the one before, and the first level whose names
    // take at most 80 % of the width is kept. A segment without a mark has no name and keeps a
    // minimum of 0.
    for (int level = 0; level < 3; ++level) {
        wanted = 0;
        for (int k = 0; k < n; ++k) {
            const Segment& g = segments[static_cast<std::size_t>(k)];
            if (g.mark == nullptr)
                continue;
            const QString name = NameAt(g, level);
            minimum[static_cast<std::size_t>(k)] = fontMetrics().horizontalAdvance(name) + 10.0;
            wanted += minimum[static_cast<std::size_t>(k)];
        }
        if (wanted <= 0.8 * w)
            break;
    }
    // Even the shortest forms ask for too much, so all shrink in the same ratio. At a width of 500
    // with 800 wanted, the limit is 400 and each minimum is halved.
    if (wanted > 0.8 * w)
        for (double& m : minimum)
            m *= 0.8 * w / wanted;
    double fixed = 0;
    double freeSteps = 0;
    // Segments whose share by steps is below their minimum are given the minimum; the steps of the
    // others are added up, to divide the remaining width among them.
    for (int k = 0; k < n; ++k) {
        const Segment& g = segments[static_cast<std::size_t>(k)];
        if (double(g.steps) * w / m_count < minimum[static_cast<std::size_t>(k)])
            fixed += minimum[static_cast<std::size_t>(k)];
        else
            freeSteps += g.steps;
    }
    double x = 0;
    for (int k = 0; k < n; ++k) {
        Segment& g = segments[static_cast<std::size_t>(k)];
        // At a width of 600, take phases of 5 and 95 steps with a minimum of 60 each. The first
        // would get 30 and is raised to 60; the second gets (600 - 60) * 95 / 95 = 540, so the
        // strip is still filled exactly.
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
    // The last segment also takes steps past its end, so XOf(m_count) is the right edge of the
    // strip; paintEvent needs that for the width of the last step's slot.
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
    // The reverse of XOf. In a segment at x = 100, 200 pixels wide, with 20 steps from step 10, x
    // = 150 gives 10 + 50 * 20 / 200 = 15.
    for (const Segment& g : segments)
        if (x < g.x + g.width)
            return std::clamp(g.first + int((x - g.x) * g.steps / std::max(g.width, 1.0)), 0, m_count - 1);
    return m_count - 1;
}

QRect DemoTimeline::TextRect(const Segment& segment) const
{
    return QRect(int(segment.x), 0, std::max(int(segment.width), 1), height() - 1).adjusted(4, 2, -2, -height() / 2);
}

QString DemoTimeline::NameAt(const Segment& segment, int level)
{
    // The segment must have a mark, which the callers check first. Level 0 is the full name, 1 the
    // short one and 2 the number in it; a form that is missing falls back to the longer one.
    const StepMark& m = *segment.mark;
    QString name = level == 0 || m.shortLabel.isEmpty() ? m.label : m.shortLabel;
    if (level == 2 && !NumberIn(name).isEmpty())
        name = NumberIn(name);
    return name;
}

int DemoTimeline::LabelLevel(const std::vector<Segment>& segments) const
{
    // One form for all the phases: the names, the short names, or the numbers, the
    // first that every segment has room for.
    for (int level = 0; level < 2; ++level) {
        bool fits = true;
        for (const Segment& g : segments)
            fits =
                fits && (g.mark == nullptr || fontMetrics().horizontalAdvance(NameAt(g, level)) <= TextRect(g).width());
        if (fits)
            return level;
    }
    // Level 2 is returned without a check of the room; LabelFor cuts what is too wide.
    return 2;
}

QString DemoTimeline::LabelFor(const Segment& segment, int level) const
{
    if (segment.mark == nullptr)
        return {};
    // Which cover step or column a segment is matters more than its words.
    const int room = TextRect(segment).width();
    for (int l = level; l < 3; ++l)
        if (fontMetrics().horizontalAdvance(NameAt(segment, l)) <= room)
            return NameAt(segment, l);
    // Reached only at level 2, since LabelLevel returns 0 or 1 only when that form fits every
    // segment.
    return fontMetrics().elidedText(NameAt(segment, 2), Qt::ElideRight, room);
}

QStringList DemoTimeline::LabelsShown() const
{
    const std::vector<Segment> segments = Segments();
    const int level = LabelLevel(segments);
    QStringList labels;
    for (const Segment& g : segments)
        labels << LabelFor(g, level);
    return labels;
}

bool DemoTimeline::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The whole name of the phase under the mouse, however narrow its segment.
        auto* help = static_cast<QHelpEvent*>(event);
        for (const Segment& g : Segments())
            if (g.mark != nullptr && help->pos().x() >= g.x && help->pos().x() < g.x + g.width) {
                QToolTip::showText(help->globalPos(), g.mark->label + QStringLiteral("\n") + toolTip(), this);
                // Over a segment without a mark the event goes on to the base class, which shows
                // the general tooltip.
                return true;
            }
    }
    return QWidget::event(event);
}

void DemoTimeline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = height();
    p.fillRect(rect(), Qt::white);
    const std::vector<Segment> segments = Segments();
    const int level = LabelLevel(segments);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& g = segments[k];
        const QRect segment(int(g.x), 0, std::max(int(g.width), 1), h - 1);
        // The shades start again after the fourth segment.
        p.fillRect(segment, kPhaseShades[k % std::size(kPhaseShades)]);
        p.setPen(QColor(120, 120, 120));
        p.drawLine(segment.left(), 0, segment.left(), h);
        if (g.mark == nullptr)
            continue;
        p.setPen(Qt::black);
        p.drawText(TextRect(g), Qt::AlignLeft | Qt::AlignVCenter, LabelFor(g, level));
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
        // The slot reaches to the start of the next step. Where it is 3 pixels wide or less, the
        // solid bar alone marks the step.
        const int w = XOf(m_current + 1) - x;
        if (w > 3)
            p.fillRect(QRect(x, 0, w, h), QColor(215, 0, 0, 70));
        p.fillRect(QRect(x, 0, 3, h), QColor(215, 0, 0));
    }
    // The frame comes last, because the fills above reach the edges of the widget.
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
