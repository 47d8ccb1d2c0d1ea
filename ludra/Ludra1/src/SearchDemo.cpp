/*
 * Connects the search model to the demonstration shell, supplying step texts, pictures, click
 * edits, sizes and variants. What a step shows is read from the trace, so a change of digits or
 * algorithm has to be followed by Rebuild, while a whole new data set goes through SetData. The
 * methods that read the trace check HasStep first.
 */
#include "SearchDemo.h"
#include "SearchLayout.h"
#include "SearchPainter.h"

#include <QPainter>
#include <random>

using namespace tovel;

namespace ludra1 {

SearchDemo::SearchDemo()
    : TracedDemo(
          QStringLiteral("Параллельные системы. Демонстрация к лабораторной работе №1"),
          QStringLiteral(":/ludra1/help/ludra1.html"), [] { return std::random_device{}(); }, DefaultData())
{
    // Done here and not in the base constructor, where the virtual Record of this class could not
    // yet be reached.
    Rebuild();
}

QString SearchDemo::Explanation(int step) const
{
    if (!HasStep(step))
        return {};
    return QString::fromStdString(Trace().ExplanationAt(step));
}

QSize SearchDemo::CanvasSize() const { return SearchLayout{Data().rows, Data().cols}.Canvas(); }

void SearchDemo::Paint(QPainter& painter, int step) const
{
    if (!HasStep(step))
        return;
    PaintSearch(painter, Data(), m_algorithm, Trace().StateAt(step));
}

QRect SearchDemo::FocusRect(int step) const
{
    if (!HasStep(step))
        return {};
    const CSearchStep& e = Trace().StateAt(step).step;
    // A negative row marks a step with no current element, which has no area to focus.
    if (e.row < 0)
        return {};
    return SearchLayout{Data().rows, Data().cols}.Cell(e.row, e.col);
}

// The box of row 0, column 1 spans 40 x 36 pixels from (229, 142), so a click at (230, 150) flips
// digit[0][1]. False means nothing was changed.
bool SearchDemo::EditAt(QPoint pos, int)
{
    SearchData& data = EditableData();
    const SearchLayout g{data.rows, data.cols};
    for (int j = 0; j < data.cols; ++j) {
        if (g.FeatureBox(j).contains(pos)) {
            data.feature[j] ^= 1;
            Rebuild();
            return true;
        }
        for (int i = 0; i < data.rows; ++i) {
            if (g.Box(i, j).contains(pos)) {
                data.digit[i][j] ^= 1;
                Rebuild();
                return true;
            }
        }
    }
    return false;
}

void SearchDemo::NewRandomData() { SetData(RandomData(NextSeed(), Data().rows, Data().cols)); }

std::vector<ludra::SizeParam> SearchDemo::SizeParams() const
{
    return {{QStringLiteral("Строк:"), Data().rows, 1, kMaxRows},
            {QStringLiteral("Столбцов (разрядов):"), Data().cols, 1, kMaxCols}};
}

void SearchDemo::SetSize(const std::vector<int>& values)
{
    // Values come in the order of SizeParams: rows, then columns.
    if (values.size() != 2)
        return;
    SetData(Resized(Data(), values[0], values[1], NextSeed()));
}

QStringList SearchDemo::Variants() const
{
    return {QStringLiteral("Поиск минимума"), QStringLiteral("Поиск ближайшего большего α")};
}

int SearchDemo::Variant() const { return m_algorithm == Algorithm::kMinimum ? 0 : 1; }

void SearchDemo::SetVariant(int index)
{
    // An index other than 1 selects the minimum search.
    m_algorithm = index == 1 ? Algorithm::kNearestGreater : Algorithm::kMinimum;
    Rebuild();
}

void SearchDemo::SetData(const SearchData& data) { ReplaceData(Clamped(data)); }

SearchTrace SearchDemo::Record() const { return BuildTrace(Data(), m_algorithm); }

}  // namespace ludra1
