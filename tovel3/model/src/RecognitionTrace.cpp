/*
 * Records a search as a sequence of full snapshots. Record attaches a Recorder to the medium's
 * search; after each action the Recorder brings its running state up to date and appends a copy
 * with the event. The sizes are read once, before the search starts, and fix the layout of every
 * snapshot.
 */
#include "tovel3/RecognitionTrace.h"

#include <algorithm>

namespace tovel3 {

namespace {

// Only bits, marks and the -1 filler pass through here, so eight bits are enough.
std::int8_t Small(int v) { return static_cast<std::int8_t>(v); }

class Recorder final : public CRecognitionObserver {
public:
    Recorder(std::vector<RecognitionTraceStep>& steps, const CRecognitionMedium& md) : m_steps(steps)
    {
        RecognitionState& s = m_state;
        s.frameRows = md.GetFrameRows();
        s.frameCols = md.GetFrameCols();
        s.etalonRows = md.GetEtalonRows();
        s.etalonCols = md.GetEtalonCols();
        s.window.assign(static_cast<std::size_t>(s.frameRows * s.etalonCols), 0);
        // One more than the etalon rows, because c[0] is kept too.
        s.chain.assign(static_cast<std::size_t>(s.etalonRows + 1), 0);
        s.prevChain.assign(static_cast<std::size_t>(s.etalonRows + 1), 0);
        s.result.assign(static_cast<std::size_t>(s.frameRows * s.frameCols), 0);
        s.match.assign(static_cast<std::size_t>(s.frameRows * s.etalonRows), -1);
        s.chainOut.assign(static_cast<std::size_t>(s.frameRows * s.etalonRows), -1);
    }

    void OnRecognitionEvent(const RecognitionEvent& e, const CRecognitionMedium& md) override
    {
        RecognitionState& s = m_state;
        if (e.kind == RecognitionEventKind::ColumnStart) {
            // Only this event sets the column, so the closing Listed or NotFound step still shows
            // the last frame column.
            s.column = e.col;
            std::fill(s.match.begin(), s.match.end(), std::int8_t{-1});
            std::fill(s.chainOut.begin(), s.chainOut.end(), std::int8_t{-1});
        } else if (e.kind == RecognitionEventKind::Element) {
            const std::size_t at = RecognitionState::At(e.row, e.etalonRow, s.etalonRows);
            s.match[at] = Small(e.match);
            s.chainOut[at] = Small(e.chainOut);
        }
        // Copies everything on each event rather than tracking changes, so a snapshot does not
        // depend on which action came before it.
        for (int i = 1; i <= s.frameRows; ++i) {
            for (int k = 1; k <= s.etalonCols; ++k)
                s.window[RecognitionState::At(i, k, s.etalonCols)] = Small(md.m_nWindow[i][k]);
            for (int j = 1; j <= s.frameCols; ++j)
                s.result[RecognitionState::At(i, j, s.frameCols)] = Small(md.GetResult(i, j));
        }
        for (int t = 0; t <= s.etalonRows; ++t) {
            s.chain[static_cast<std::size_t>(t)] = Small(md.m_nChain[t]);
            s.prevChain[static_cast<std::size_t>(t)] = Small(md.m_nPrevChain[t]);
        }
        s.occurrences = md.GetOccurrenceCount();
        // Stores a copy; the running state goes on changing with the next event.
        m_steps.push_back({e, s});
    }

private:
    std::vector<RecognitionTraceStep>& m_steps;
    RecognitionState m_state;
};

}  // namespace

CRecognitionTrace CRecognitionTrace::Record(CRecognitionMedium& medium)
{
    CRecognitionTrace trace;
    Recorder recorder(trace.m_steps, medium);
    medium.FindOccurrences(&recorder);
    // Copies the list, so the trace keeps its occurrences when the medium is searched again.
    for (int k = 0; k < medium.GetOccurrenceCount(); ++k)
        trace.m_occurrences.push_back(medium.GetOccurrence(k));
    return trace;
}

}  // namespace tovel3
