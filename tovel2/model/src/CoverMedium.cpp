/*
 * Covers the columns of a 0/1 matrix with rows, finding each choice by repeated signal passes
 * rather than by counting. RunSteps alternates ColumnPhase and RowPhase: with the correct settings
 * the first finds the unmasked column with the fewest ones, the second the row with a 1 there and
 * the fewest zeros. The chosen column reaches the row phase through m_nChosenCol, and the chosen
 * row clears its columns from m_nMask before the next step. Size, digits and settings must be in
 * place before Run, which leaves them unchanged.
 */
#include "tovel2/CoverMedium.h"

#include <algorithm>
#include <iterator>

namespace tovel2 {

namespace {

int Bit(int v) { return v != 0 ? 1 : 0; }
int Not(int v) { return v != 0 ? 0 : 1; }

// Checks against the fixed storage, not the size in use, so digits may be set before SetSize.
bool InRange(int row, int col)
{
    return row >= 1 && row <= CCoverMedium::kMaxRows && col >= 1 && col <= CCoverMedium::kMaxCols;
}

}  // namespace

CCoverMedium::CCoverMedium()
    : m_nColPasses(0), m_nRowPasses(0), m_nSteps(0), m_nDigit{}, m_nRows(0),
      m_nCols(0), m_nFirstRow{}, m_nFirstCol{}, m_nMask{}, m_nChosenCol{}, m_bInCover{}, m_nColTrig{}, m_nRowTrig{},
      m_nMaskInit(0), m_nPhi0(0), m_nXi0(0), m_nTrigInit(0)
{
}

void CCoverMedium::SetSize(int rows, int cols)
{
    // Kept inside the fixed storage so that a run can never leave it.
    m_nRows = std::clamp(rows, 1, kMaxRows);
    m_nCols = std::clamp(cols, 1, kMaxCols);
}

void CCoverMedium::SetDigit(int row, int col, int value)
{
    if (InRange(row, col))
        m_nDigit[row][col] = Bit(value);
}

int CCoverMedium::GetDigit(int row, int col) const { return InRange(row, col) ? m_nDigit[row][col] : 0; }

void CCoverMedium::SetSettings(int maskInit, int phi0, int xi0, int trigInit)
{
    m_nMaskInit = Bit(maskInit);
    m_nPhi0 = Bit(phi0);
    m_nXi0 = Bit(xi0);
    m_nTrigInit = Bit(trigInit);
}

// With trigInit 1, for example, the first pass finds all ones held back and column 1 is chosen
// whatever it contains.
bool CCoverMedium::IsSettingsCorrect() const
{
    return m_nMaskInit == 1 && m_nPhi0 == 0 && m_nXi0 == 0 && m_nTrigInit == 0;
}

void CCoverMedium::ClearCounters()
{
    m_nColPasses = 0;
    m_nRowPasses = 0;
    m_nSteps = 0;
}

bool CCoverMedium::Run() { return Run(nullptr); }

bool CCoverMedium::Run(CCoverObserver* observer)
{
    m_pObserver = observer;
    // RunSteps has several exits; wrapping it here gives an observer one closing event for all of
    // them.
    const bool covered = RunSteps();
    Tell({covered ? CoverEventKind::Covered : CoverEventKind::Looped});
    m_pObserver = nullptr;
    return covered;
}

void CCoverMedium::Tell(const CoverEvent& event) const
{
    if (m_pObserver != nullptr)
        m_pObserver->OnCoverEvent(event, *this);
}

bool CCoverMedium::RunSteps()
{
    ClearCounters();
    std::fill(std::begin(m_nMask), std::end(m_nMask), 0);
    for (int j = 1; j <= m_nCols; ++j)
        m_nMask[j] = m_nMaskInit;
    std::fill(std::begin(m_nChosenCol), std::end(m_nChosenCol), 0);
    std::fill(std::begin(m_bInCover), std::end(m_bInCover), 0);
    Tell({CoverEventKind::RunStart});

    // The first round skips the mask test: with maskInit 0 the mask is empty from the start and
    // would report a cover with no rows.
    for (bool first = true;; first = false) {
        if (!first && std::all_of(m_nMask + 1, m_nMask + m_nCols + 1, [](int v) { return v == 0; }))
            return true;
        // With xi0 = 1 a pass writes no first row, so an nRows + 1 left from an earlier run would
        // pass for a finished column.
        std::fill(std::begin(m_nFirstRow), std::end(m_nFirstRow), 0);
        std::fill(std::begin(m_nFirstCol), std::end(m_nFirstCol), 0);

        const int col = ColumnPhase();
        if (col == 0)
            return false;
        for (int i = 1; i <= m_nRows; ++i)
            m_nChosenCol[i] = m_nDigit[i][col];
        Tell({.kind = CoverEventKind::ColumnChosen, .col = col});

        const int row = RowPhase();
        if (row == 0)
            return false;
        for (int j = 1; j <= m_nCols; ++j)
            m_nMask[j] = m_nMask[j] & Not(m_nDigit[row][j]);
        m_bInCover[row] = 1;
        Tell({.kind = CoverEventKind::RowChosen, .row = row});

        if (++m_nSteps > PassLimit())
            return false;
    }
}

// Each pass holds back one more 1 of an unmasked column, so a column with k ones lets the signal
// through as 0 in pass k + 1. For digits 1,0,0,1 with triggers at 0, the signal switches at row 1,
// then at row 4, then not at all, giving first rows 1, 4 and 5. A masked column reloads 0 and
// keeps switching at its first 1.
void CCoverMedium::ColumnPass(int col)
{
    int xi = m_nXi0;
    for (int i = 1; i <= m_nRows; ++i) {
        const int in = xi;
        xi = in | (m_nDigit[i][col] & Not(m_nColTrig[i][col]));
        if (in == 0 && xi == 1)
            m_nFirstRow[col] = i;
        // Below the switch the signal arrived as 1: those triggers drop.
        const int trigger = m_nColTrig[i][col];
        m_nColTrig[i][col] = in == 1 ? 0 : m_nMask[col];
        if (m_pObserver != nullptr)
            Tell({CoverEventKind::ColumnElement, i, col, in, m_nDigit[i][col], trigger, xi, m_nColTrig[i][col]});
    }
    if (xi == 0)
        m_nFirstRow[col] = m_nRows + 1;
    Tell({.kind = CoverEventKind::ColumnEnd, .col = col, .out = xi});
}

// The same scheme along a row, with zeros in the place of ones. A row with 0 in the chosen column
// reloads 0, so that zero raises the signal in every pass and the row is not chosen.
void CCoverMedium::RowPass(int row)
{
    int phi = m_nPhi0;
    for (int j = 1; j <= m_nCols; ++j) {
        const int in = phi;
        phi = in | (Not(m_nDigit[row][j]) & Not(m_nRowTrig[row][j]));
        if (in == 0 && phi == 1)
            m_nFirstCol[row] = j;
        const int trigger = m_nRowTrig[row][j];
        m_nRowTrig[row][j] = in == 1 ? 0 : m_nChosenCol[row];
        if (m_pObserver != nullptr)
            Tell({CoverEventKind::RowElement, row, j, in, m_nDigit[row][j], trigger, phi, m_nRowTrig[row][j]});
    }
    if (phi == 0)
        m_nFirstCol[row] = m_nCols + 1;
    Tell({.kind = CoverEventKind::RowEnd, .row = row, .out = phi});
}

int CCoverMedium::ColumnPhase()
{
    for (int i = 1; i <= m_nRows; ++i)
        for (int j = 1; j <= m_nCols; ++j)
            m_nColTrig[i][j] = m_nTrigInit;
    Tell({CoverEventKind::ColumnPhaseStart});
    for (;;) {
        for (int j = 1; j <= m_nCols; ++j)
            ColumnPass(j);
        // The counter runs on over all steps. The limit is tested before the choice, so a column
        // finishing in the pass that exceeds it is not taken.
        if (++m_nColPasses > PassLimit())
            return 0;
        // Columns finishing in the same pass have equally many ones; the leftmost wins.
        for (int j = 1; j <= m_nCols; ++j)
            if (m_nFirstRow[j] == m_nRows + 1)
                return j;
        Tell({CoverEventKind::ColumnPassAgain});
    }
}

int CCoverMedium::RowPhase()
{
    for (int i = 1; i <= m_nRows; ++i)
        for (int j = 1; j <= m_nCols; ++j)
            m_nRowTrig[i][j] = m_nTrigInit;
    Tell({CoverEventKind::RowPhaseStart});
    for (;;) {
        for (int i = 1; i <= m_nRows; ++i)
            RowPass(i);
        if (++m_nRowPasses > PassLimit())
            return 0;
        for (int i = 1; i <= m_nRows; ++i)
            if (m_nFirstCol[i] == m_nCols + 1)
                return i;
        Tell({CoverEventKind::RowPassAgain});
    }
}

}  // namespace tovel2
