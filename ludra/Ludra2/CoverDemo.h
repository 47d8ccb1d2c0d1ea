#pragma once

#include <cstdint>
#include <functional>

#include "CoverDemoData.h"
#include "ludra/DemoContent.h"
#include "tovel2/CoverTrace.h"

// Laboratory work 2 shown element by element: the minimum-cover medium runs on
// the demo's matrix with the correct settings, and every action of the run is
// one step of the demonstration.
class CoverDemo : public ludra::DemoContent {
public:
    // Seeds for "new random data"; the program passes a clock-based one.
    using SeedSource = std::function<std::uint32_t()>;

    explicit CoverDemo(SeedSource seeds);

    QString Title() const override;
    QString HelpResource() const override;
    int StepCount() const override;
    QString Explanation(int step) const override;
    QSize CanvasSize() const override;
    void Paint(QPainter& painter, int step) const override;
    QRect FocusRect(int step) const override;
    bool EditAt(QPoint pos, int step) override;
    void NewRandomData() override;
    std::vector<ludra::SizeParam> SizeParams() const override;
    void SetSize(const std::vector<int>& values) override;

    const CoverDemoData& Data() const { return m_data; }
    const CCoverTrace& Trace() const { return m_trace; }

private:
    void Rebuild();

    SeedSource m_seeds;
    CoverDemoData m_data;
    CCoverTrace m_trace;
};
