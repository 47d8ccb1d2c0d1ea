/*
 * Fits the recognition search to the traced demonstration base, which gives access to the data and
 * the trace. Record builds the trace from the current data. A click changes the data in place and
 * then needs Rebuild, while new random data or sizes go in as a whole through ReplaceData.
 */
#include "RecognitionDemo.h"

#include <memory>

#include "RecognitionPicture.h"

using namespace tovel3;

namespace ludra3 {

RecognitionDemo::RecognitionDemo(ludra::SeedSource seeds)
    : TracedDemo(ludra::DemoCaption(ludra::LabDemo(3)), QStringLiteral(":/ludra3/help/ludra3.html"), std::move(seeds),
                 RecognitionDemoData::StartExample())
{
    // Called here and not left to the base constructor: while the base is being constructed, a
    // virtual call cannot reach this class's Record.
    Rebuild();
}

RecognitionDemoTrace RecognitionDemo::Record() const { return BuildTrace(Data()); }

QString RecognitionDemo::Explanation(int step) const
{
    if (!HasStep(step))
        return {};
    return QString::fromStdString(Trace().ExplanationAt(step));
}

QSize RecognitionDemo::CanvasSize() const
{
    return RecognitionLayout(Data().FrameRows(), Data().FrameCols(), Data().EtalonRows(), Data().EtalonCols())
        .CanvasSize();
}

void RecognitionDemo::Paint(QPainter& painter, int step) const { PaintRecognitionStep(painter, Data(), Trace(), step); }

// Only an Element event belongs to one box of the picture; other events and missing steps give a
// null rectangle.
QRect RecognitionDemo::FocusRect(int step) const
{
    if (!HasStep(step))
        return {};
    const RecognitionEvent& e = Trace().StateAt(step).event;
    if (e.kind != RecognitionEventKind::Element)
        return {};
    const RecognitionLayout layout(Data().FrameRows(), Data().FrameCols(), Data().EtalonRows(), Data().EtalonCols());
    return layout.Element(e.row, e.etalonRow);
}

// A hit of 1 flips a frame bit and 2 moves an etalon cell to its next state. A miss returns false
// with data and trace untouched.
bool RecognitionDemo::EditAt(QPoint pos, int /*step*/)
{
    int row = 0;
    int col = 0;
    const RecognitionLayout layout(Data().FrameRows(), Data().FrameCols(), Data().EtalonRows(), Data().EtalonCols());
    switch (layout.HitTest(pos, row, col)) {
    case 1: EditableData().ToggleFrame(row, col); break;
    case 2: EditableData().CycleEtalon(row, col); break;
    default: return false;
    }
    Rebuild();
    return true;
}

void RecognitionDemo::NewRandomData()
{
    // The sizes are read through d while the new data is built, which is finished before
    // ReplaceData starts.
    const RecognitionDemoData& d = Data();
    ReplaceData(RecognitionDemoData::Random(d.FrameRows(), d.FrameCols(), d.EtalonRows(), d.EtalonCols(), NextSeed()));
}

std::vector<ludra::SizeParam> RecognitionDemo::SizeParams() const
{
    return {{QStringLiteral("Строк кадра:"), Data().FrameRows(), 1, RecognitionDemoData::kMaxFrameRows},
            {QStringLiteral("Столбцов кадра:"), Data().FrameCols(), 1, RecognitionDemoData::kMaxFrameCols},
            {QStringLiteral("Строк эталона:"), Data().EtalonRows(), 1, RecognitionDemoData::kMaxEtalonSide},
            {QStringLiteral("Столбцов эталона:"), Data().EtalonCols(), 1, RecognitionDemoData::kMaxEtalonSide}};
}

// Expects the order of SizeParams: frame rows, frame columns, etalon rows, etalon columns. A
// shorter list is ignored.
void RecognitionDemo::SetSize(const std::vector<int>& values)
{
    if (values.size() < 4)
        return;
    // An etalon larger than the frame is cut down to the frame.
    ReplaceData(RecognitionDemoData::Random(values[0], values[1], values[2], values[3], NextSeed()));
}

}  // namespace ludra3
