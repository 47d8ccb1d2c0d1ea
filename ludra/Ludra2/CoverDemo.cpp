/*
 * Shows the cover medium's run on an editable matrix, one recorded action per step. The matrix is
 * the source of everything else: Rebuild loads it into a fresh medium and records the whole trace
 * again, and the text, the picture and the focus are then looked up by step number. Every change
 * of the matrix must therefore be followed by Rebuild, or the steps would describe the old one.
 */
#include "CoverDemo.h"

#include <QApplication>

#include "CoverExplanation.h"
#include "CoverPicture.h"

CoverDemo::CoverDemo(SeedSource seeds) : m_seeds(std::move(seeds)), m_data(CoverDemoData::StartExample()) { Rebuild(); }

void CoverDemo::Rebuild()
{
    CCoverMedium medium;
    m_data.LoadInto(medium);
    m_trace = CCoverTrace::Record(medium);
}

QString CoverDemo::Title() const { return QStringLiteral("Демонстрация: задача минимального покрытия"); }

QString CoverDemo::HelpResource() const { return QStringLiteral(":/ludra2/help/index.html"); }

int CoverDemo::StepCount() const { return static_cast<int>(m_trace.Steps().size()); }

QString CoverDemo::Explanation(int step) const { return ExplainCoverStep(m_trace, step); }

QSize CoverDemo::CanvasSize() const { return CoverLayout(m_data.Rows(), m_data.Cols()).CanvasSize(); }

void CoverDemo::Paint(QPainter& painter, int step) const { PaintCoverStep(painter, m_trace, step); }

// Gives the area a step is about, or an empty rectangle for a step out of range or an event
// without a place of its own. Rows and columns count from 1 here, so Box(Rows(), col) is the
// bottom element of a column.
QRect CoverDemo::FocusRect(int step) const
{
    if (step < 0 || step >= StepCount())
        return {};
    const CoverEvent& e = m_trace.Steps()[static_cast<std::size_t>(step)].event;
    const CoverLayout layout(m_data.Rows(), m_data.Cols());
    switch (e.kind) {
    case CoverEventKind::ColumnElement:
    case CoverEventKind::RowElement: return layout.Box(e.row, e.col);
    case CoverEventKind::ColumnEnd:  // with the mark under the column
        return layout.Box(m_data.Rows(), e.col).adjusted(0, 0, 0, 50);
    case CoverEventKind::RowEnd:  // with the mark right of the row
        return layout.Box(e.row, m_data.Cols()).adjusted(0, 0, 120, 0);
    case CoverEventKind::ColumnChosen:  // with the mask element above the column
        // A negative top offset moves the upper edge up by 80 and leaves the other edges in place.
        return layout.Box(1, e.col).adjusted(0, -80, 0, 0);
    case CoverEventKind::RowChosen:  // with C(i) left of the row
        return layout.Box(e.row, 1).adjusted(-100, 0, 0, 0);
    default: return {};
    }
}

// The step is ignored because an edit changes the starting matrix, whichever step is on view.
// False means that nothing changed: the point missed the elements or the toggle was refused.
bool CoverDemo::EditAt(QPoint pos, int /*step*/)
{
    int row = 0;
    int col = 0;
    if (!CoverLayout(m_data.Rows(), m_data.Cols()).ElementAt(pos, row, col))
        return false;
    if (!m_data.Toggle(row, col)) {
        // The last 1 of a column stays: the medium needs one in every column.
        QApplication::beep();
        return false;
    }
    Rebuild();
    return true;
}

void CoverDemo::NewRandomData()
{
    m_data = CoverDemoData::Random(m_data.Rows(), m_data.Cols(), m_seeds());
    Rebuild();
}

std::vector<ludra::SizeParam> CoverDemo::SizeParams() const
{
    return {{QStringLiteral("Строк:"), m_data.Rows(), 1, CoverDemoData::kMaxRows},
            {QStringLiteral("Столбцов:"), m_data.Cols(), 1, CoverDemoData::kMaxCols}};
}

// Values come in the order of SizeParams, rows first. The matrix is drawn anew at that size, so
// earlier edits are lost.
void CoverDemo::SetSize(const std::vector<int>& values)
{
    if (values.size() < 2)
        return;
    m_data = CoverDemoData::Random(values[0], values[1], m_seeds());
    Rebuild();
}
