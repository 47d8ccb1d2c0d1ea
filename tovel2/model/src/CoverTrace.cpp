/*
 * Turns one run of the medium into a list of snapshots. Record copies the settings and digits,
 * then passes a Recorder to Run as the observer, which is told of each action as it happens. The
 * Recorder keeps one working CoverState: signals and chosen lines come from the events, the rest
 * from the medium's arrays and counters, and a copy goes into the trace. When a pass or cover step
 * ends as the previous one of its kind did, later actions are merely counted until the closing
 * one.
 */
#include "tovel2/CoverTrace.h"

#include <algorithm>
#include <optional>

namespace tovel2 {

namespace {

// The largest value stored is an index one past the last column, 65 for 64 columns, so 8 bits are
// enough.
std::int8_t Small(int v) { return static_cast<std::int8_t>(v); }

// Serves one run, since the repeat flag and the left-out count are not reset. It appends to the
// caller's vector, which must outlive it.
class Recorder final : public CCoverObserver {
public:
    Recorder(std::vector<CoverTraceStep>& steps, int rows, int cols) : m_steps(steps)
    {
        const auto cells = static_cast<std::size_t>(rows * cols);
        m_state.rows = rows;
        m_state.cols = cols;
        m_state.colTrig.assign(cells, 0);
        m_state.rowTrig.assign(cells, 0);
        // 0 and 1 are both real signals, so -1 marks an element not reached yet.
        m_state.xi.assign(cells, -1);
        m_state.phi.assign(cells, -1);
        m_state.mask.assign(static_cast<std::size_t>(cols), 0);
        m_state.firstRow.assign(static_cast<std::size_t>(cols), 0);
        m_state.firstCol.assign(static_cast<std::size_t>(rows), 0);
        m_state.chosenCol.assign(static_cast<std::size_t>(rows), 0);
        m_state.inCover.assign(static_cast<std::size_t>(rows), 0);
    }

    void OnCoverEvent(const CoverEvent& e, const CCoverMedium& medium) override
    {
        CoverState& s = m_state;
        int pass = 0;
        switch (e.kind) {
        case CoverEventKind::ColumnPhaseStart:
            // The medium's counters go on through all cover steps; the value at the phase's start
            // lets passes be numbered from 1 within it.
            m_nPassBase = medium.m_nColPasses;
            s.chosenColumn = 0;
            s.chosenRow = 0;
            Clear(s.xi);
            Clear(s.phi);
            break;
        case CoverEventKind::RowPhaseStart:
            m_nPassBase = medium.m_nRowPasses;
            Clear(s.xi);
            break;
        case CoverEventKind::ColumnElement:
            // A new pass shows only its own signals.
            if (e.row == 1 && e.col == 1)
                Clear(s.xi);
            s.xi[Cell(e.row, e.col)] = Small(e.out);
            [[fallthrough]];
        case CoverEventKind::ColumnEnd:
            // The counter grows when a pass is over.
            pass = medium.m_nColPasses - m_nPassBase + 1;
            break;
        case CoverEventKind::RowElement:
            if (e.row == 1 && e.col == 1)
                Clear(s.phi);
            s.phi[Cell(e.row, e.col)] = Small(e.out);
            [[fallthrough]];
        case CoverEventKind::RowEnd: pass = medium.m_nRowPasses - m_nPassBase + 1; break;
        // Here the finished pass is already counted, so nothing is added: with base 2 and counter
        // 5 the choice falls in pass 3.
        case CoverEventKind::ColumnChosen: s.chosenColumn = e.col; [[fallthrough]];
        case CoverEventKind::ColumnPassAgain: pass = medium.m_nColPasses - m_nPassBase; break;
        case CoverEventKind::RowChosen: s.chosenRow = e.row; [[fallthrough]];
        case CoverEventKind::RowPassAgain: pass = medium.m_nRowPasses - m_nPassBase; break;
        default: break;
        }
        const bool last = e.kind == CoverEventKind::Covered || e.kind == CoverEventKind::Looped;
        // The signals above were updated even for a skipped action, so the closing snapshot holds
        // the latest ones.
        if (m_bRepeating && !last) {
            ++m_nLeftOut;
            return;
        }
        Copy(medium);
        // m_nSteps is still 0 when the first row is chosen, hence the + 1.
        m_steps.push_back({e, medium.m_nSteps + 1, pass, s, m_nLeftOut});
        // Comparing after the append keeps the action that completes the first repeat.
        switch (e.kind) {
        case CoverEventKind::ColumnPhaseStart:
        // Passes are compared within one phase; m_lastCoverStep stays, as it compares across
        // steps.
        case CoverEventKind::RowPhaseStart: m_lastPass.reset(); break;
        case CoverEventKind::ColumnPassAgain:
        case CoverEventKind::RowPassAgain: m_bRepeating = Repeats(m_lastPass); break;
        case CoverEventKind::RowChosen: m_bRepeating = Repeats(m_lastCoverStep); break;
        default: break;
        }
    }

private:
    // Row by row from 0: with 5 columns, (2, 3) is cell 7.
    std::size_t Cell(int row, int col) const { return static_cast<std::size_t>((row - 1) * m_state.cols + (col - 1)); }

    void Copy(const CCoverMedium& md)
    {
        CoverState& s = m_state;
        for (int i = 1; i <= s.rows; ++i) {
            for (int j = 1; j <= s.cols; ++j) {
                s.colTrig[Cell(i, j)] = Small(md.m_nColTrig[i][j]);
                s.rowTrig[Cell(i, j)] = Small(md.m_nRowTrig[i][j]);
            }
            s.firstCol[static_cast<std::size_t>(i - 1)] = Small(md.m_nFirstCol[i]);
            s.chosenCol[static_cast<std::size_t>(i - 1)] = Small(md.m_nChosenCol[i]);
            s.inCover[static_cast<std::size_t>(i - 1)] = Small(md.m_bInCover[i]);
        }
        for (int j = 1; j <= s.cols; ++j) {
            s.mask[static_cast<std::size_t>(j - 1)] = Small(md.m_nMask[j]);
            s.firstRow[static_cast<std::size_t>(j - 1)] = Small(md.m_nFirstRow[j]);
        }
        s.colPasses = md.m_nColPasses;
        s.rowPasses = md.m_nRowPasses;
        s.steps = md.m_nSteps;
    }

    static void Clear(std::vector<std::int8_t>& signals) { std::fill(signals.begin(), signals.end(), std::int8_t{-1}); }

    // Whether the medium is now as it was at the end of the last pass (or cover
    // step) of the same kind, counters apart; remembers it for the next one.
    bool Repeats(std::optional<CoverState>& last) const
    {
        CoverState now = m_state;
        // The counters grow with the passes, so left in they would keep any two states from
        // matching.
        now.colPasses = now.rowPasses = now.steps = 0;
        const bool same = last.has_value() && *last == now;
        last = std::move(now);
        return same;
    }

    std::vector<CoverTraceStep>& m_steps;
    CoverState m_state;
    int m_nPassBase = 0;
    std::optional<CoverState> m_lastPass;
    std::optional<CoverState> m_lastCoverStep;
    bool m_bRepeating = false;
    int m_nLeftOut = 0;
};

}  // namespace

CCoverTrace CCoverTrace::Record(CCoverMedium& medium)
{
    CCoverTrace trace;
    trace.m_nRows = medium.GetRows();
    trace.m_nCols = medium.GetCols();
    trace.m_nMaskInit = medium.m_nMaskInit;
    trace.m_nPhi0 = medium.m_nPhi0;
    trace.m_nXi0 = medium.m_nXi0;
    trace.m_nTrigInit = medium.m_nTrigInit;
    for (int i = 1; i <= trace.m_nRows; ++i)
        for (int j = 1; j <= trace.m_nCols; ++j)
            trace.m_digits.push_back(Small(medium.GetDigit(i, j)));
    // The recorder holds a reference to trace.m_steps, so the trace must stay in place until Run
    // returns.
    Recorder recorder(trace.m_steps, trace.m_nRows, trace.m_nCols);
    trace.m_bCovered = medium.Run(&recorder);
    return trace;
}

}  // namespace tovel2
