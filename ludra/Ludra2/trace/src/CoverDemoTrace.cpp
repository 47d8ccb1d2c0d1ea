/*
 * Records one run of the medium and turns it into the steps the window shows. BuildTrace first
 * stores the results of the whole run, then goes through the recorded actions, marks where phases
 * and passes begin and attaches an explanation to each. The results come first because the texts
 * and marks read them from the trace. With wrong settings a second medium runs with the right
 * ones, to have the correct cover at hand.
 */
#include "ludra2/CoverDemoTrace.h"

#include <string>
#include <utility>

#include "CoverExplanation.h"
#include "ludra/Plural.h"
#include "tovel2/CoverMedium.h"

using namespace tovel2;

namespace ludra2 {

namespace {

std::vector<int> CoverOf(const CCoverMedium& medium)
{
    std::vector<int> rows;
    for (int i = 1; i <= medium.GetRows(); ++i)
        if (medium.m_bInCover[i] == 1)
            rows.push_back(i);
    return rows;
}

std::string StepLabel(const CoverTraceStep& s, bool columnPhase)
{
    return "шаг покрытия " + std::to_string(s.step) + (columnPhase ? ": выбор столбца" : ": выбор строки");
}

// The timeline's name for a phase too narrow for StepLabel: the cover step's number first.
std::string ShortStepLabel(const CoverTraceStep& s, bool columnPhase)
{
    return std::to_string(s.step) + (columnPhase ? ": столбец" : ": строка");
}

// Where the parts of the algorithm begin, and which actions are worth a jump.
void MarkAction(CoverDemoTrace& trace, const CoverTraceStep& s)
{
    const CoverEvent& e = s.event;
    switch (e.kind) {
    case CoverEventKind::RunStart: trace.Begin("начало работы", 0, "начало"); break;
    case CoverEventKind::ColumnPhaseStart: trace.Begin(StepLabel(s, true), 0, ShortStepLabel(s, true)); break;
    case CoverEventKind::RowPhaseStart: trace.Begin(StepLabel(s, false), 0, ShortStepLabel(s, false)); break;
    case CoverEventKind::ColumnElement:
        // Element (1, 1) opens a pass, so the pass is marked there, one level below its phase.
        if (e.row == 1 && e.col == 1)
            trace.Begin("проход " + std::to_string(s.pass), 1);
        break;
    case CoverEventKind::RowElement:
        if (e.row == 1 && e.col == 1)
            trace.Begin("проход " + std::to_string(s.pass), 1);
        break;
    case CoverEventKind::Covered:
        trace.Begin(trace.Settings().Correct() ? "итог: покрытие" : "итог: неверный результат", 0, "итог");
        break;
    case CoverEventKind::Looped: trace.Begin("итог: зацикливание", 0, "итог"); break;
    default: break;
    }
}

// The end of a column or row counts only when its signal came out 0; otherwise another pass may
// follow and there is nothing to jump to.
bool IsEvent(const CoverEvent& e)
{
    switch (e.kind) {
    case CoverEventKind::ColumnEnd:
    case CoverEventKind::RowEnd: return e.out == 0;  // exhausted
    case CoverEventKind::ColumnChosen:
    case CoverEventKind::RowChosen:
    case CoverEventKind::Covered:
    case CoverEventKind::Looped: return true;
    default: return false;
    }
}

}  // namespace

CoverDemoTrace BuildTrace(const CoverDemoData& data, const CoverSettings& settings)
{
    CoverDemoTrace trace;
    trace.m_data = data;
    trace.m_settings = settings;

    CCoverMedium medium;
    data.LoadInto(medium, settings);
    trace.m_nPassLimit = medium.PassLimit();
    // Record runs the medium, so the cover can be read from it only afterwards.
    CCoverTrace run = CCoverTrace::Record(medium);
    trace.m_bCovered = run.Covered();
    trace.m_cover = CoverOf(medium);
    // Checked against the digits, not the mask: a mask that starts at 0 stops the run even where
    // no chosen row holds a 1.
    for (int j = 1; j <= data.Cols(); ++j) {
        bool held = false;
        for (int i : trace.m_cover)
            held = held || data.Digit(i, j) == 1;
        if (!held)
            trace.m_uncovered.push_back(j);
    }
    if (settings.Correct()) {
        trace.m_correctCover = trace.m_cover;
    } else {
        CCoverMedium correct;
        data.LoadInto(correct);
        correct.Run();
        trace.m_correctCover = CoverOf(correct);
    }

    std::vector<CoverTraceStep> steps = run.TakeSteps();
    for (CoverTraceStep& s : steps) {
        MarkAction(trace, s);
        // Points into the trace, so it is used before Add, which may move the stored steps.
        const CoverTraceStep* before = trace.Empty() ? nullptr : &trace.Last().state;
        std::string text = ExplainCoverStep(trace, s, before);
        // Read before s is moved away. MarkEvent comes after Add because the step must be in the
        // trace by then.
        const bool event = IsEvent(s.event);
        trace.Add(std::move(s), std::move(text));
        if (event)
            trace.MarkEvent();
    }
    return trace;
}

}  // namespace ludra2
