#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tovel2/CoverEvent.h"
#include "tovel2/CoverMedium.h"

namespace tovel2 {

// What the medium holds after one elementary action, over the size in use, plus
// the signal each element passed on in the pass under way (-1: not reached yet).
// Rows and columns count from 1 as in the model.
struct CoverState {
    int rows = 0;
    int cols = 0;
    std::vector<std::int8_t> colTrig;    // T(i, j)
    std::vector<std::int8_t> rowTrig;    // U(i, j)
    std::vector<std::int8_t> xi;         // xi out of (i, j) in the current column pass
    std::vector<std::int8_t> phi;        // phi out of (i, j) in the current row pass
    std::vector<std::int8_t> mask;       // MX(j)
    std::vector<std::int8_t> firstRow;   // per column; 0 before its first pass of the step
    std::vector<std::int8_t> firstCol;   // per row
    std::vector<std::int8_t> chosenCol;  // C(i)
    std::vector<std::int8_t> inCover;
    int chosenColumn = 0;  // of the step under way, 0 before the column phase chose
    int chosenRow = 0;
    int colPasses = 0;
    int rowPasses = 0;
    int steps = 0;

    int ColTrig(int row, int col) const { return colTrig[Cell(row, col)]; }
    int RowTrig(int row, int col) const { return rowTrig[Cell(row, col)]; }
    int Xi(int row, int col) const { return xi[Cell(row, col)]; }
    int Phi(int row, int col) const { return phi[Cell(row, col)]; }
    int Mask(int col) const { return mask[col - 1]; }
    int FirstRow(int col) const { return firstRow[col - 1]; }
    int FirstCol(int row) const { return firstCol[row - 1]; }
    int ChosenCol(int row) const { return chosenCol[row - 1]; }
    int InCover(int row) const { return inCover[row - 1]; }

    bool operator==(const CoverState&) const = default;

private:
    std::size_t Cell(int row, int col) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col - 1);
    }
};

struct CoverTraceStep {
    CoverEvent event;
    int step = 1;  // the cover step (chosen row) the action belongs to, from 1
    int pass = 0;  // the pass within its phase, from 1; 0 outside a pass
    CoverState state;
    // Actions the medium made between the step before and this one, left out
    // because they only repeated what was recorded (see CCoverTrace).
    int repeatsLeftOut = 0;
};

// A whole run of the medium, action by action. The medium given is run as
// CCoverMedium::Run runs it and keeps that run's results.
// Every action keeps a snapshot, so the memory grows with passes x elements:
// made for the demonstration's sizes (up to 10 x 12), not for 32 x 64 runs.
// A medium that never settles (wrong settings) comes back to one state pass after
// pass, or cover step after cover step; from the first such repeat on, the actions
// are left out up to the last, which keeps the model's final counts and says how
// many were left out. The medium is deterministic, so nothing but the counters
// changes in them.
class CCoverTrace {
public:
    static CCoverTrace Record(CCoverMedium& medium);

    const std::vector<CoverTraceStep>& Steps() const { return m_steps; }
    // The actions, for a caller that keeps them instead of the trace.
    std::vector<CoverTraceStep> TakeSteps() { return std::move(m_steps); }
    bool Covered() const { return m_bCovered; }
    // The digits and settings the run started from.
    int Digit(int row, int col) const { return m_digits[static_cast<std::size_t>((row - 1) * m_nCols + col - 1)]; }
    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    int MaskInit() const { return m_nMaskInit; }
    int Phi0() const { return m_nPhi0; }
    int Xi0() const { return m_nXi0; }
    int TrigInit() const { return m_nTrigInit; }

private:
    std::vector<CoverTraceStep> m_steps;
    std::vector<std::int8_t> m_digits;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nMaskInit = 0;
    int m_nPhi0 = 0;
    int m_nXi0 = 0;
    int m_nTrigInit = 0;
    bool m_bCovered = false;
};

}  // namespace tovel2
