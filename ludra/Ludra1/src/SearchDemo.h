#pragma once
#include "ludra/TracedDemo.h"
#include "ludra1/SearchDemoTrace.h"

namespace ludra1 {

// Laboratory work 1 shown element by element, in one sequence: the comparison with α,
// the minimum search, the reconfiguration, the nearest-greater search; rebuilt from
// the laboratory program's model whenever the data or the boundary signals change.
class SearchDemo : public ludra::TracedDemo<SearchData, SearchTrace> {
public:
    SearchDemo();

    QString Explanation(int step) const override;
    QSize CanvasSize() const override;
    void Paint(QPainter& painter, int step) const override;
    QRect FocusRect(int step) const override;
    bool EditAt(QPoint pos, int step) override;
    void NewRandomData() override;
    std::vector<ludra::SizeParam> SizeParams() const override;
    void SetSize(const std::vector<int>& values) override;
    bool HasSettings() const override { return true; }
    QString SettingsTip() const override
    {
        return QStringLiteral(
            "Задать граничные сигналы φ(1), φ(2), φ(3) и ξ, как в тесте лабораторной работы, и "
            "показать, что делает среда при неверных");
    }
    bool EditSettings() override;

    void SetData(const SearchData& data);
    void SetBoundary(const Boundary& boundary);

private:
    SearchTrace Record() const override;
};

}  // namespace ludra1
