/*
 * Turns one recorded search into the demonstration's trace. BuildTrace loads the data into a
 * medium, records its run, and for each step opens any mark, writes the explanation and adds the
 * step, flagging it as an event where a search result appears.
 */
#include "ludra3/RecognitionDemoTrace.h"

#include <memory>
#include <string>
#include <utility>

#include "RecognitionExplanation.h"

using namespace tovel3;

namespace ludra3 {

namespace {

// The etalon's position: the frame column its window has reached, then each frame
// row within it.
void MarkAction(RecognitionDemoTrace& trace, const RecognitionEvent& e)
{
    switch (e.kind) {
    case RecognitionEventKind::SearchStart: trace.Begin("начало поиска", 0, "начало"); break;
    case RecognitionEventKind::ColumnStart:
        trace.Begin("столбец кадра " + std::to_string(e.col), 0, "столбец " + std::to_string(e.col));
        break;
    case RecognitionEventKind::Element:
        // The first etalon row opens the position; the elements for rows 2..n belong to the same
        // mark.
        if (e.etalonRow == 1)
            trace.Begin("строка кадра " + std::to_string(e.row), 1);
        break;
    case RecognitionEventKind::Listed:
    case RecognitionEventKind::NotFound: trace.Begin("итог поиска", 0, "итог"); break;
    }
}

}  // namespace

RecognitionDemoTrace BuildTrace(const RecognitionDemoData& data)
{
    // The medium's fixed arrays are too large for the stack.
    const auto medium = std::make_unique<CRecognitionMedium>();
    data.LoadInto(*medium);
    CRecognitionTrace run = CRecognitionTrace::Record(*medium);
    RecognitionDemoTrace trace;
    // Taken before the loop because the explanation of the summary step lists the occurrences.
    trace.m_occurrences = run.Occurrences();
    for (RecognitionTraceStep& s : run.TakeSteps()) {
        MarkAction(trace, s.event);
        std::string text = ExplainRecognitionStep(data, trace.m_occurrences, s);
        // The event is copied because the step is moved into the trace before the event test
        // below.
        const RecognitionEvent e = s.event;
        trace.Add(std::move(s), std::move(text));
        // MarkEvent applies to the step just added, so it must follow Add.
        if ((e.kind == RecognitionEventKind::Element && e.marked == 1) || e.kind == RecognitionEventKind::Listed ||
            e.kind == RecognitionEventKind::NotFound)
            trace.MarkEvent();
    }
    return trace;
}

}  // namespace ludra3
