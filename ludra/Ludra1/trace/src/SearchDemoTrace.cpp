/*
 * Runs the search medium twice and turns the second run into a trace of demonstration steps. The
 * first run uses the default boundary signals and supplies the reference marks; the second uses
 * the signals in the data and reports each step to Recorder. Recorder updates one running state,
 * asks Explain for the text of that state and adds both to the trace, so a step shows all that
 * earlier steps have left behind. The reference run has to finish before Recorder is built, since
 * its constructor copies the marks.
 */
#include "ludra1/SearchDemoTrace.h"
#include "SearchExplanation.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace tovel;

namespace ludra1 {

namespace {

void ClearSearch(SearchDemoState& s)
{
    // Filling the bytes with -1 makes each signed element -1, which stands for a signal that has
    // not arrived and stays distinct from the real values 0 and 1.
    std::memset(s.phi3, -1, sizeof s.phi3);
    std::memset(s.xi, -1, sizeof s.xi);
    std::memset(s.xiColumn, -1, sizeof s.xiColumn);
    std::memset(s.phi3Start, -1, sizeof s.phi3Start);
    s.xiStart = -1;
}

// Nothing has reached any line yet.
SearchDemoState EmptyState()
{
    SearchDemoState s{};
    std::memset(s.phi1, -1, sizeof s.phi1);
    std::memset(s.phi2, -1, sizeof s.phi2);
    std::memset(s.phi1Start, -1, sizeof s.phi1Start);
    std::memset(s.phi2Start, -1, sizeof s.phi2Start);
    ClearSearch(s);
    return s;
}

std::string ColumnLabel(int col) { return "столбец " + std::to_string(col + 1); }

// The rows a finished search of the model marked.
void TakeResult(SearchResult& result, const bool (&flags)[tovel::CSearchMedium::kMaxRows], int rows)
{
    result.shown = true;
    for (int r = 0; r < rows; ++r)
        result.marked[r] = flags[r];
}

// Turns the model's events into the demonstration's steps, its phases and its events.
class Recorder : public CSearchObserver {
public:
    // The data and the trace are held by reference and must outlive the recorder; the correct
    // marks are copied here, once.
    Recorder(const SearchData& data, const CSearchMedium& correct, SearchTrace& trace)
        : m_data(data), m_trace(trace), m_state(EmptyState())
    {
        const int rows = std::min(m_data.rows, kMaxRows);
        for (int r = 0; r < rows; ++r) {
            m_state.minimum.correct[r] = correct.m_bMinimum[r];
            m_state.nearest.correct[r] = correct.m_bNearestGreater[r];
        }
    }

    void OnStep(const CSearchStep& step, const CSearchMedium& medium) override
    {
        SearchDemoState& s = m_state;
        s.step = step;
        // Within the state's arrays whatever size the data claim.
        const int rows = std::min(m_data.rows, kMaxRows);
        const int i = step.row;
        const int j = step.col;
        bool event = false;
        switch (step.kind) {
        case CSearchStep::kPhaseStart:
            if (step.phase == CSearchStep::kCompare) {
                m_trace.Begin("Сравнение с α", 0, "Сравнение");
                for (int r = 0; r < rows; ++r) {
                    s.phi1Start[r] = static_cast<std::int8_t>(medium.m_nPhi1[r]);
                    s.phi2Start[r] = static_cast<std::int8_t>(medium.m_nPhi2[r]);
                }
            } else {
                if (step.phase == CSearchStep::kMinimum)
                    m_trace.Begin("Поиск минимума", 0, "Минимум");
                else
                    m_trace.Begin("Перестройка среды", 0, "Перестройка");
                // Both searches draw into the same φ3 and ξ arrays, so what the minimum search
                // left there goes first. φ1 and φ2 stay, because the nearest-greater search still
                // uses φ1.
                ClearSearch(s);
                for (int r = 0; r < rows; ++r)
                    s.phi3Start[r] = static_cast<std::int8_t>(medium.m_nPhi3[r]);
                s.xiStart = static_cast<std::int8_t>(medium.m_nX);
            }
            break;
        case CSearchStep::kCompareElement:
            s.phi1[i][j] = static_cast<std::int8_t>(step.phi1Out);
            s.phi2[i][j] = static_cast<std::int8_t>(step.phi2Out);
            // Only an element that changes a signal is an event, that is, the digit where the
            // comparison of its row is decided.
            event = step.phi1Out != step.phi1In || step.phi2Out != step.phi2In;
            break;
        case CSearchStep::kColumnSignal:
            // Signals enter a column at row 0, so this step opens the column's section. For the
            // nearest-greater search, column 0 also opens the chapter, after the separate one for
            // reconfiguration.
            if (i == 0) {
                if (step.phase == CSearchStep::kNearestGreater && j == 0)
                    m_trace.Begin("Поиск ближайшего большего α", 0, "Ближайшее большее");
                m_trace.Begin(ColumnLabel(j), 1);
            }
            s.xi[i][j] = static_cast<std::int8_t>(step.xiOut);
            // The column total is known once the signal has passed the last row; before that
            // xiColumn keeps -1.
            if (i == rows - 1)
                s.xiColumn[j] = static_cast<std::int8_t>(medium.m_nXi[j]);
            break;
        case CSearchStep::kRowUpdate:
            s.phi3[i][j] = static_cast<std::int8_t>(step.phi3Out);
            // A candidate dropping out is the event here; rows that stay in or were already out
            // are not.
            event = step.phi3In == 1 && step.phi3Out == 0;
            break;
        case CSearchStep::kPhaseEnd:
            if (step.phase != CSearchStep::kCompare) {
                m_trace.Begin("итог", 1);
                if (step.phase == CSearchStep::kMinimum)
                    TakeResult(s.minimum, medium.m_bMinimum, rows);
                else
                    TakeResult(s.nearest, medium.m_bNearestGreater, rows);
                event = true;
            }
            break;
        }
        // The state is updated before this call, so the text and the stored state describe the
        // same moment. Sections opened above must also come before the step they contain.
        m_trace.Add(s, Explain(m_data, s, medium));
        if (event)
            m_trace.MarkEvent();
    }

private:
    const SearchData& m_data;
    SearchTrace& m_trace;
    SearchDemoState m_state;
};

}  // namespace

bool SearchResult::Wrong(int rows) const
{
    for (int r = 0; r < std::min(rows, kMaxRows); ++r)
        if (marked[r] != correct[r])
            return true;
    return false;
}

SearchTrace BuildTrace(const SearchData& in)
{
    // Sizes are clamped once, so both runs and the recorder work on the same matrix.
    const SearchData data = Clamped(in);
    CSearchMedium correct = LoadMedium(data, Boundary{});
    correct.Run();
    SearchTrace trace;
    CSearchMedium medium = LoadMedium(data);
    Recorder recorder(data, correct, trace);
    medium.Run(&recorder);
    return trace;
}

}  // namespace ludra1
