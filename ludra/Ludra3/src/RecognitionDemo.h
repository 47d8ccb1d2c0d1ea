#pragma once

#include "ludra3/RecognitionDemoData.h"
#include "ludra/TracedDemo.h"
#include "ludra3/RecognitionDemoTrace.h"

namespace ludra3 {

// Laboratory work 3 shown element by element: the recognition structure
// searches the demo's frame for its etalon, and every action of the search is
// one step of the demonstration.
class RecognitionDemo : public ludra::TracedDemo<RecognitionDemoData, RecognitionDemoTrace> {
public:
    explicit RecognitionDemo(ludra::SeedSource seeds);

    QString Explanation(int step) const override;
    QSize CanvasSize() const override;
    void Paint(QPainter& painter, int step) const override;
    QRect FocusRect(int step) const override;
    bool EditAt(QPoint pos, int step) override;
    void NewRandomData() override;
    std::vector<ludra::SizeParam> SizeParams() const override;
    void SetSize(const std::vector<int>& values) override;

private:
    RecognitionDemoTrace Record() const override;
};

}  // namespace ludra3
