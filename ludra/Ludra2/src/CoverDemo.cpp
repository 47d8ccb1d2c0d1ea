/*
 * Presents the cover medium's run step by step, for a matrix and a set of settings that can both
 * be changed. Record builds the trace from these two, and the text, picture and focus rectangle
 * are read from that trace by step number. Edits of a cell and new settings end in Rebuild, while
 * new random data and new sizes go through ReplaceData.
 */
#include "CoverDemo.h"

#include "platform/Modal.h"

#include "CoverPicture.h"
#include "CoverSettingsDialog.h"

using namespace tovel2;

namespace ludra2 {

CoverDemo::CoverDemo(ludra::SeedSource seeds)
    : TracedDemo(ludra::DemoCaption(ludra::LabDemo(2)), QStringLiteral(":/ludra2/help/ludra2.html"), std::move(seeds),
                 CoverDemoData::StartExample())
{
    // Called from this body and not left to the base constructor, where a virtual call could not
    // yet reach Record of this class and m_settings would not exist.
    Rebuild();
}

CoverDemoTrace CoverDemo::Record() const { return BuildTrace(Data(), m_settings); }

QString CoverDemo::Explanation(int step) const
{
    if (!HasStep(step))
        return {};
    return QString::fromStdString(Trace().ExplanationAt(step));
}

QSize CoverDemo::CanvasSize() const { return CoverLayout(Data().Rows(), Data().Cols()).CanvasSize(); }

void CoverDemo::Paint(QPainter& painter, int step) const { PaintCoverStep(painter, Trace(), step); }

// Marks and signals drawn beside an element belong to the step too, so the box is stretched
// towards them. Indices count from 1, which makes Box(Rows(), e.col) the bottom element of its
// column.
QRect CoverDemo::FocusRect(int step) const
{
    if (!HasStep(step))
        return {};
    const CoverEvent& e = Trace().StateAt(step).event;
    const CoverLayout layout(Data().Rows(), Data().Cols());
    switch (e.kind) {
    case CoverEventKind::ColumnElement:
    case CoverEventKind::RowElement: return layout.Box(e.row, e.col);
    case CoverEventKind::ColumnEnd:  // with the mark under the column
        return layout.Box(Data().Rows(), e.col).adjusted(0, 0, 0, 50);
    case CoverEventKind::RowEnd:  // with the mark right of the row
        return layout.Box(e.row, Data().Cols()).adjusted(0, 0, 120, 0);
    case CoverEventKind::ColumnChosen:  // with the mask element above the column
        return layout.Box(1, e.col).adjusted(0, -80, 0, 0);
    case CoverEventKind::RowChosen:  // with C(i) left of the row
        return layout.Box(e.row, 1).adjusted(-100, 0, 0, 0);
    default: return {};
    }
}

// Toggles the element under the point in place, so Rebuild has to follow a success. A miss returns
// false silently; a refused toggle explains itself in a message first.
bool CoverDemo::EditAt(QPoint pos, int /*step*/)
{
    int row = 0;
    int col = 0;
    if (!CoverLayout(Data().Rows(), Data().Cols()).ElementAt(pos, row, col))
        return false;
    if (!EditableData().Toggle(row, col)) {
        // The last 1 of a column stays: the medium needs one in every column.
        platform::Modal::MessageBox(QStringLiteral("Нуль здесь поставить нельзя: в столбце %1 не осталось бы ни одной "
                                                   "единицы, и покрыть его было бы нечем.")
                                        .arg(col),
                                    QStringLiteral("Предупреждение"), platform::MsgIcon::Exclamation);
        return false;
    }
    Rebuild();
    return true;
}

void CoverDemo::NewRandomData() { ReplaceData(CoverDemoData::Random(Data().Rows(), Data().Cols(), NextSeed())); }

std::vector<ludra::SizeParam> CoverDemo::SizeParams() const
{
    return {{QStringLiteral("Строк:"), Data().Rows(), 1, CoverDemoData::kMaxRows},
            {QStringLiteral("Столбцов:"), Data().Cols(), 1, CoverDemoData::kMaxCols}};
}

// Expects rows and then columns, as SizeParams lists them, and ignores a shorter list. The new
// matrix is random and keeps no earlier cells.
void CoverDemo::SetSize(const std::vector<int>& values)
{
    if (values.size() < 2)
        return;
    ReplaceData(CoverDemoData::Random(values[0], values[1], NextSeed()));
}

void CoverDemo::SetSettings(const CoverSettings& settings)
{
    m_settings = settings;
    Rebuild();
}

// The dialog works on a copy, so cancelling leaves the settings untouched. Confirming the same
// settings also returns false and spares a new recording.
bool CoverDemo::EditSettings()
{
    CoverSettings chosen = m_settings;
    if (!AskCoverSettings(chosen) || chosen == m_settings)
        return false;
    SetSettings(chosen);
    return true;
}

}  // namespace ludra2
