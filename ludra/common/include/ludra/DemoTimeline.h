#pragma once
#include "ludra/DemoContent.h"
#include <QStringList>
#include <QWidget>
#include <vector>

namespace ludra {

// The run at a glance, under the picture: the phases as labelled segments side by
// side in proportion to their steps (a short one still wide enough for its name), the
// passes within them as ticks, the events as dots and the shown step as a line. A
// segment too narrow for its phase's name shows its short name or at least its number;
// the whole name is its tooltip. A click anywhere jumps to that step.
class DemoTimeline : public QWidget {
    Q_OBJECT
public:
    explicit DemoTimeline(QWidget* parent = nullptr);

    void SetSteps(int count, std::vector<StepMark> marks, std::vector<int> events);
    void SetCurrent(int step);
    int StepAt(int x) const;
    int XOf(int step) const;  // the left edge of the step's slot
    // The phases' names as drawn now, one per segment, left to right.
    QStringList LabelsShown() const;
    QSize sizeHint() const override;

signals:
    void Jump(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // One phase on the strip: its steps and where it is drawn.
    struct Segment {
        int first;
        int steps;
        const StepMark* mark;  // null for the steps before the first phase
        double x;
        double width;
    };
    std::vector<Segment> Segments() const;
    // A phase's name at level 0, its short name at 1, its number (where it has one) at 2.
    static QString NameAt(const Segment& segment, int level);
    int LabelLevel(const std::vector<Segment>& segments) const;
    QString LabelFor(const Segment& segment, int level) const;
    QRect TextRect(const Segment& segment) const;

    int m_count = 0;
    int m_current = 0;
    std::vector<StepMark> m_marks;
    std::vector<int> m_events;
};

}  // namespace ludra
