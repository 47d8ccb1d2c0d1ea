#pragma once

#include <cstdint>
#include <functional>

#include "RecognitionDemoData.h"
#include "ludra/DemoContent.h"
#include "tovel3/RecognitionTrace.h"

// Laboratory work 3 shown element by element: the recognition structure
// searches the demo's frame for its etalon, and every action of the search is
// one step of the demonstration.
class RecognitionDemo : public ludra::DemoContent {
public:
    // Seeds for "new random data"; the program passes a clock-based one.
    using SeedSource = std::function<std::uint32_t()>;

    explicit RecognitionDemo(SeedSource seeds);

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

    const RecognitionDemoData& Data() const { return m_data; }
    const CRecognitionTrace& Trace() const { return m_trace; }

private:
    void Rebuild();

    SeedSource m_seeds;
    RecognitionDemoData m_data;
    CRecognitionTrace m_trace;
};
