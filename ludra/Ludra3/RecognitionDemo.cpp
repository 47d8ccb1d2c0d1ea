/*
 * Keeps a frame, an etalon and the recorded search of one in the other in agreement. The step
 * count, explanation, picture and focus are read from m_data and m_trace together, so any change
 * of the data must end in Rebuild before they are asked again. Steps count from 0, while the
 * layout is built from the current sizes on each call.
 */
#include "RecognitionDemo.h"

#include <memory>

#include "RecognitionExplanation.h"
#include "RecognitionPicture.h"

RecognitionDemo::RecognitionDemo(SeedSource seeds)
    : m_seeds(std::move(seeds)), m_data(RecognitionDemoData::StartExample())
{
    Rebuild();
}

// The data goes into the medium first, because Record works on what the medium holds. The old
// trace is replaced as a whole, so a step index kept from before may lie past the new StepCount.
void RecognitionDemo::Rebuild()
{
    // The medium's fixed arrays are too large for the stack.
    const auto medium = std::make_unique<CRecognitionMedium>();
    m_data.LoadInto(*medium);
    m_trace = CRecognitionTrace::Record(*medium);
}

QString RecognitionDemo::Title() const { return QStringLiteral("Демонстрация: структуры распознавания"); }

QString RecognitionDemo::HelpResource() const { return QStringLiteral(":/ludra3/help/index.html"); }

int RecognitionDemo::StepCount() const { return static_cast<int>(m_trace.Steps().size()); }

QString RecognitionDemo::Explanation(int step) const { return ExplainRecognitionStep(m_data, m_trace, step); }

QSize RecognitionDemo::CanvasSize() const
{
    return RecognitionLayout(m_data.FrameRows(), m_data.FrameCols(), m_data.EtalonRows(), m_data.EtalonCols())
        .CanvasSize();
}

void RecognitionDemo::Paint(QPainter& painter, int step) const { PaintRecognitionStep(painter, m_data, m_trace, step); }

// Gives a null rectangle for a step out of range and for events that concern no single comparison
// element.
QRect RecognitionDemo::FocusRect(int step) const
{
    if (step < 0 || step >= StepCount())
        return {};
    const RecognitionEvent& e = m_trace.Steps()[static_cast<std::size_t>(step)].event;
    if (e.kind != RecognitionEventKind::Element)
        return {};
    const RecognitionLayout layout(m_data.FrameRows(), m_data.FrameCols(), m_data.EtalonRows(), m_data.EtalonCols());
    return layout.Element(e.row, e.etalonRow);
}

// HitTest answers 1 for a frame cell and 2 for an etalon cell. Anything else returns before
// Rebuild, so a click beside the cells leaves the trace as it was.
bool RecognitionDemo::EditAt(QPoint pos, int /*step*/)
{
    int row = 0;
    int col = 0;
    const RecognitionLayout layout(m_data.FrameRows(), m_data.FrameCols(), m_data.EtalonRows(), m_data.EtalonCols());
    switch (layout.HitTest(pos, row, col)) {
    case 1: m_data.ToggleFrame(row, col); break;
    case 2: m_data.CycleEtalon(row, col); break;
    default: return false;
    }
    Rebuild();
    return true;
}

void RecognitionDemo::NewRandomData()
{
    // The old sizes are read while the new data is built, before the assignment overwrites them.
    m_data = RecognitionDemoData::Random(m_data.FrameRows(), m_data.FrameCols(), m_data.EtalonRows(),
                                         m_data.EtalonCols(), m_seeds());
    Rebuild();
}

std::vector<ludra::SizeParam> RecognitionDemo::SizeParams() const
{
    return {{QStringLiteral("Строк кадра:"), m_data.FrameRows(), 1, RecognitionDemoData::kMaxFrameRows},
            {QStringLiteral("Столбцов кадра:"), m_data.FrameCols(), 1, RecognitionDemoData::kMaxFrameCols},
            {QStringLiteral("Строк эталона:"), m_data.EtalonRows(), 1, RecognitionDemoData::kMaxEtalonSide},
            {QStringLiteral("Столбцов эталона:"), m_data.EtalonCols(), 1, RecognitionDemoData::kMaxEtalonSide}};
}

// Takes the values in the order of SizeParams: {6, 8, 2, 3} means a 6 × 8 frame and a 2 × 3
// etalon. Fewer than four values change nothing; a new size also brings new random contents.
void RecognitionDemo::SetSize(const std::vector<int>& values)
{
    if (values.size() < 4)
        return;
    // An etalon larger than the frame is cut down to the frame.
    m_data = RecognitionDemoData::Random(values[0], values[1], values[2], values[3], m_seeds());
    Rebuild();
}
