/*
 * Runs the medium once and turns its events into a trace of picture states, each with its spoken
 * explanation. BuildTrace() loads the medium and hands it a Recorder; the medium calls OnStep()
 * for each event, which skips phases of the other algorithm, updates one running state and adds it
 * to the trace with the text from Explain(). Since the state accumulates, events must arrive in
 * run order.
 */
#include "ludra1/SearchDemoTrace.h"
#include "SearchExplanation.h"

#include <algorithm>
#include <cstring>

using namespace tovel;

namespace ludra1 {

namespace {

void ClearSearch(SearchDemoState& s)
{
    // Filling every byte with 0xFF makes each signed cell read as -1, which stands for "no signal
    // yet" beside the real values 0 and 1.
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

// Turns the model's events into the demonstration's steps.
class Recorder : public CSearchObserver {
public:
    Recorder(const SearchData& data, Algorithm algorithm, SearchTrace& trace)
        : m_data(data), m_algorithm(algorithm), m_trace(trace), m_state(EmptyState())
    {
    }

    void OnStep(const CSearchStep& step, const CSearchMedium& medium) override
    {
        if (!Shown(step.phase))
            return;
        SearchDemoState& s = m_state;
        // Stored before the switch because Explain() below takes the event from the state, not
        // from a parameter.
        s.step = step;
        // Within the state's arrays whatever size the data claim.
        const int rows = std::min(m_data.rows, kMaxRows);
        const int i = step.row;
        const int j = step.col;
        switch (step.kind) {
        case CSearchStep::kPhaseStart:
            if (step.phase == CSearchStep::kCompare) {
                for (int r = 0; r < rows; ++r) {
                    s.phi1Start[r] = static_cast<std::int8_t>(medium.m_nPhi1[r]);
                    s.phi2Start[r] = static_cast<std::int8_t>(medium.m_nPhi2[r]);
                }
            } else {
                // φ1 and φ2 stay as the comparison left them; only the signals of the search
                // itself start afresh.
                ClearSearch(s);
                for (int r = 0; r < rows; ++r)
                    s.phi3Start[r] = static_cast<std::int8_t>(medium.m_nPhi3[r]);
                s.xiStart = static_cast<std::int8_t>(medium.m_nX);
            }
            break;
        case CSearchStep::kCompareElement:
            s.phi1[i][j] = static_cast<std::int8_t>(step.phi1Out);
            s.phi2[i][j] = static_cast<std::int8_t>(step.phi2Out);
            break;
        case CSearchStep::kColumnSignal:
            s.xi[i][j] = static_cast<std::int8_t>(step.xiOut);
            // The column's total is known only once ξ has passed the bottom row, so it stays -1
            // until then.
            if (i == rows - 1)
                s.xiColumn[j] = static_cast<std::int8_t>(medium.m_nXi[j]);
            break;
        case CSearchStep::kRowUpdate: s.phi3[i][j] = static_cast<std::int8_t>(step.phi3Out); break;
        case CSearchStep::kPhaseEnd:
            // The comparison ends without a result of its own: rows are marked only when a search
            // phase ends.
            if (step.phase != CSearchStep::kCompare) {
                s.resultShown = true;
                for (int r = 0; r < rows; ++r)
                    s.marked[r] =
                        step.phase == CSearchStep::kMinimum ? medium.m_bMinimum[r] : medium.m_bNearestGreater[r];
            }
            break;
        }
        m_trace.Add(s, Explain(m_data, m_algorithm, s, medium));
    }

private:
    // The nearest greater takes two phases, comparison and search; the minimum takes one. Events
    // that fail this test leave no step and do not touch the state.
    bool Shown(CSearchStep::Phase phase) const
    {
        if (m_algorithm == Algorithm::kMinimum)
            return phase == CSearchStep::kMinimum;
        return phase != CSearchStep::kMinimum;
    }

    const SearchData& m_data;
    Algorithm m_algorithm;
    SearchTrace& m_trace;
    SearchDemoState m_state;
};

}  // namespace

SearchTrace BuildTrace(const SearchData& in, Algorithm algorithm)
{
    // Medium, recorder and texts all use this clamped copy, so their row and column counts agree.
    // The recorder keeps references to it and to the trace, so both must outlive the run.
    const SearchData data = Clamped(in);
    SearchTrace trace;
    CSearchMedium medium = LoadMedium(data);
    Recorder recorder(data, algorithm, trace);
    medium.Run(&recorder);
    return trace;
}

}  // namespace ludra1
