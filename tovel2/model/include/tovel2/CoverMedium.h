#pragma once

#include "tovel2/CoverEvent.h"

namespace tovel2 {

// The minimum-cover medium of laboratory work 2: an n x m matrix of 0/1 digits
// whose rows are chosen into a cover step by step, each step by a column phase
// and a row phase of signal passes through the elements. Rows and columns are
// counted from 1; row n + 1 and column m + 1 mark a signal that stayed 0.
class CCoverMedium {
public:
    static constexpr int kMaxRows = 32;
    static constexpr int kMaxCols = 64;
    // With wrong settings, a run that exceeds any of these counts has looped.
    static constexpr int kPassLimit = 500;
    // With the correct settings a valid matrix always settles, so the limit must lie above
    // what such a run can need: every step adds a new row (at most 32 steps), its column
    // phase takes at most n + 1 = 33 passes and its row phase at most m = 64 (the chosen row
    // has at most m - 1 zeros), so no count of a run can exceed 32 * 64.
    static constexpr int kCorrectPassLimit = kMaxRows * kMaxCols;

    CCoverMedium();

    void SetSize(int rows, int cols);
    int GetRows() const { return m_nRows; }
    int GetCols() const { return m_nCols; }

    void SetDigit(int row, int col, int value);
    int GetDigit(int row, int col) const;

    void SetSettings(int maskInit, int phi0, int xi0, int trigInit);
    bool IsSettingsCorrect() const;
    // The limit of passes of each kind and of steps for the settings loaded now.
    int PassLimit() const { return IsSettingsCorrect() ? kCorrectPassLimit : kPassLimit; }

    void ClearCounters();

    // true: every column covered; false: a pass or step limit was exceeded.
    bool Run();
    // The same run, telling the observer of every elementary action.
    bool Run(CCoverObserver* observer);

    // The members keep the layout of the medium itself; the view reads them.
    int m_nColPasses;
    int m_nRowPasses;
    int m_nSteps;
    int m_nDigit[kMaxRows + 2][kMaxCols + 2];
    int m_nRows;
    int m_nCols;
    int m_nFirstRow[kMaxCols + 2];
    int m_nFirstCol[kMaxRows + 2];
    int m_nMask[kMaxCols + 2];
    int m_nChosenCol[kMaxRows + 2];
    int m_bInCover[kMaxRows + 2];
    int m_nColTrig[kMaxRows + 2][kMaxCols + 2];
    int m_nRowTrig[kMaxRows + 2][kMaxCols + 2];
    int m_nMaskInit;
    int m_nPhi0;
    int m_nXi0;
    int m_nTrigInit;

private:
    CCoverObserver* m_pObserver = nullptr;

    void Tell(const CoverEvent& event) const;
    bool RunSteps();
    // Each gives the chosen column (row), or 0 when the pass limit was exceeded.
    int ColumnPhase();
    int RowPhase();
    void ColumnPass(int col);
    void RowPass(int row);
};

}  // namespace tovel2
