#include "SearchDemo.h"
#include "SearchLayout.h"
#include "SearchPainter.h"

#include <QPainter>
#include <random>

namespace ludra1 {

namespace {

std::uint32_t FreshSeed() { return std::random_device{}(); }

}  // namespace

SearchDemo::SearchDemo() : m_data(DefaultData()) { Rebuild(); }

QString SearchDemo::Title() const
{
    return QStringLiteral("Параллельные системы. Демонстрация к лабораторной работе №1");
}

QString SearchDemo::HelpResource() const { return QStringLiteral(":/ludra1/help/ludra1.html"); }

int SearchDemo::StepCount() const { return m_trace.Count(); }

QString SearchDemo::Explanation(int step) const
{
    if (step < 0 || step >= m_trace.Count())
        return {};
    return QString::fromStdString(m_trace.ExplanationAt(step));
}

QSize SearchDemo::CanvasSize() const { return SearchLayout{m_data.rows, m_data.cols}.Canvas(); }

void SearchDemo::Paint(QPainter& painter, int step) const
{
    if (step < 0 || step >= m_trace.Count())
        return;
    PaintSearch(painter, m_data, m_algorithm, m_trace.StateAt(step));
}

QRect SearchDemo::FocusRect(int step) const
{
    if (step < 0 || step >= m_trace.Count())
        return {};
    const CSearchStep& e = m_trace.StateAt(step).step;
    if (e.row < 0)
        return {};
    return SearchLayout{m_data.rows, m_data.cols}.Cell(e.row, e.col);
}

bool SearchDemo::EditAt(QPoint pos, int)
{
    const SearchLayout g{m_data.rows, m_data.cols};
    for (int j = 0; j < m_data.cols; ++j) {
        if (g.FeatureBox(j).contains(pos)) {
            m_data.feature[j] ^= 1;
            Rebuild();
            return true;
        }
        for (int i = 0; i < m_data.rows; ++i) {
            if (g.Box(i, j).contains(pos)) {
                m_data.digit[i][j] ^= 1;
                Rebuild();
                return true;
            }
        }
    }
    return false;
}

void SearchDemo::NewRandomData() { SetData(RandomData(FreshSeed(), m_data.rows, m_data.cols)); }

std::vector<ludra::SizeParam> SearchDemo::SizeParams() const
{
    return {{QStringLiteral("Строк:"), m_data.rows, 1, kMaxRows},
            {QStringLiteral("Столбцов (разрядов):"), m_data.cols, 1, kMaxCols}};
}

void SearchDemo::SetSize(const std::vector<int>& values)
{
    if (values.size() != 2)
        return;
    SetData(Resized(m_data, values[0], values[1], FreshSeed()));
}

QStringList SearchDemo::Variants() const
{
    return {QStringLiteral("Поиск минимума"), QStringLiteral("Поиск ближайшего большего α")};
}

int SearchDemo::Variant() const { return m_algorithm == Algorithm::kMinimum ? 0 : 1; }

void SearchDemo::SetVariant(int index)
{
    m_algorithm = index == 1 ? Algorithm::kNearestGreater : Algorithm::kMinimum;
    Rebuild();
}

void SearchDemo::SetData(const SearchData& data)
{
    m_data = Clamped(data);
    Rebuild();
}

void SearchDemo::Rebuild() { m_trace = BuildTrace(m_data, m_algorithm); }

}  // namespace ludra1
