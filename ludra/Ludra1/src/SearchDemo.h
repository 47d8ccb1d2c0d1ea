#pragma once
#include "ludra/DemoContent.h"
#include "ludra1/SearchDemoTrace.h"

namespace ludra1 {

// Laboratory work 1 shown element by element: the data, the chosen algorithm and
// its trace, rebuilt from the laboratory program's model whenever the data change.
class SearchDemo : public ludra::DemoContent {
public:
    SearchDemo();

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
    QStringList Variants() const override;
    int Variant() const override;
    void SetVariant(int index) override;

    const SearchData& Data() const { return m_data; }
    void SetData(const SearchData& data);
    const SearchTrace& Trace() const { return m_trace; }

private:
    void Rebuild();

    SearchData m_data;
    Algorithm m_algorithm = Algorithm::kMinimum;
    SearchTrace m_trace;
};

}  // namespace ludra1
