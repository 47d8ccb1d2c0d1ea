#pragma once

#include "CoverDemoData.h"
#include "ludra/TracedDemo.h"
#include "tovel2/CoverTrace.h"

namespace ludra2 {

// Laboratory work 2 shown element by element: the minimum-cover medium runs on
// the demo's matrix with the correct settings, and every action of the run is
// one step of the demonstration.
class CoverDemo : public ludra::TracedDemo<CoverDemoData, tovel2::CCoverTrace> {
public:
    explicit CoverDemo(ludra::SeedSource seeds);

    QString Explanation(int step) const override;
    QSize CanvasSize() const override;
    void Paint(QPainter& painter, int step) const override;
    QRect FocusRect(int step) const override;
    bool EditAt(QPoint pos, int step) override;
    void NewRandomData() override;
    std::vector<ludra::SizeParam> SizeParams() const override;
    void SetSize(const std::vector<int>& values) override;

private:
    tovel2::CCoverTrace Record() const override;
};

}  // namespace ludra2
