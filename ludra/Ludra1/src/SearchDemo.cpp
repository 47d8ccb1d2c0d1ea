/*
 * Connects the laboratory's data and its recorded trace to the demonstration window. A click edits
 * the data in place and calls Rebuild, while the other changes go through SetData, which clamps
 * the data before replacing it. Record makes the trace from the current data, and the step queries
 * read both, giving an empty result or drawing nothing for a step that does not exist.
 */
#include "SearchDemo.h"
#include "BoundaryDialog.h"
#include "SearchLayout.h"
#include "SearchPainter.h"

#include "platform/Ids.h"
#include "platform/Modal.h"

#include <QPainter>
#include <random>

using namespace tovel;

namespace ludra1 {

SearchDemo::SearchDemo()
    : TracedDemo(
          ludra::DemoCaption(ludra::LabDemo(1)), QStringLiteral(":/ludra1/help/ludra1.html"),
          [] { return std::random_device{}(); }, DefaultData())
{
    // The first build is done here because a base class constructor cannot reach this class's
    // Record override.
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
    PaintSearch(painter, Data(), Trace().StateAt(step));
}

QRect SearchDemo::FocusRect(int step) const
{
    if (!HasStep(step))
        return {};
    const CSearchStep& e = Trace().StateAt(step).step;
    // A step with a negative row concerns no single element, so there is nothing to bring into
    // focus.
    if (e.row < 0)
        return {};
    return SearchLayout{Data().rows, Data().cols}.Cell(e.row, e.col);
}

bool SearchDemo::EditAt(QPoint pos, int)
{
    SearchData& data = EditableData();
    // Built from the same rows and columns as the painter's layout, so the hit boxes match the
    // drawn ones.
    const SearchLayout g{data.rows, data.cols};
    for (int j = 0; j < data.cols; ++j) {
        if (g.FeatureBox(j).contains(pos)) {
            // The exclusive or turns 0 into 1 and 1 into 0; the trace is stale until Rebuild.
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

void SearchDemo::NewRandomData()
{
    SearchData data = RandomData(NextSeed(), Data().rows, Data().cols);
    data.boundary = Data().boundary;  // the settings chosen stay
    SetData(data);
}

std::vector<ludra::SizeParam> SearchDemo::SizeParams() const
{
    return {{QStringLiteral("Строк:"), Data().rows, 1, kMaxRows},
            {QStringLiteral("Столбцов (разрядов):"), Data().cols, 1, kMaxCols}};
}

void SearchDemo::SetSize(const std::vector<int>& values)
{
    // The values come in the order of SizeParams, rows and then columns; a list of another length
    // is ignored.
    if (values.size() != 2)
        return;
    SetData(Resized(Data(), values[0], values[1], NextSeed()));
}

bool SearchDemo::EditSettings()
{
    BoundaryDialog dialog(Data().boundary);
    // Pressing OK without changing a signal counts as no edit, so the data is not replaced.
    if (platform::Modal::Run(dialog) != platform::IDOK || dialog.Value() == Data().boundary)
        return false;
    SetBoundary(dialog.Value());
    return true;
}

void SearchDemo::SetBoundary(const Boundary& boundary)
{
    SearchData data = Data();
    data.boundary = boundary;
    SetData(data);
}

void SearchDemo::SetData(const SearchData& data) { ReplaceData(Clamped(data)); }

SearchTrace SearchDemo::Record() const { return BuildTrace(Data()); }

}  // namespace ludra1
