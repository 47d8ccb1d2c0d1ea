#pragma once
#include "ludra/TracedDemo.h"
#include "ludra1/SearchDemoTrace.h"

namespace ludra1 {

// Laboratory work 1 shown element by element: the data, the chosen algorithm and
// its trace, rebuilt from the laboratory program's model whenever the data change.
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
    QStringList Variants() const override;
    int Variant() const override;
    void SetVariant(int index) override;

    void SetData(const SearchData& data);

private:
    SearchTrace Record() const override;

    Algorithm m_algorithm = Algorithm::kMinimum;
};

}  // namespace ludra1
