#pragma once

// The minimum-cover medium of laboratory work 2: an n x m matrix of 0/1 digits
// whose rows are chosen into a cover step by step, each step by a column phase
// and a row phase of signal passes through the elements. Rows and columns are
// counted from 1; row n + 1 and column m + 1 mark a signal that stayed 0.
class CCoverMedium {
public:
    static constexpr int kMaxRows = 32;
    static constexpr int kMaxCols = 64;
    // A run that exceeds any of these counts has looped.
    static constexpr int kPassLimit = 500;

    CCoverMedium();

    void SetSize(int rows, int cols);
    int GetRows() const { return m_nRows; }
    int GetCols() const { return m_nCols; }

    void SetDigit(int row, int col, int value);
    int GetDigit(int row, int col) const;

    void SetSettings(int maskInit, int phi0, int xi0, int trigInit);
    bool IsSettingsCorrect() const;

    void ClearCounters();

    // true: every column covered; false: a pass or step limit was exceeded.
    bool Run();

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
    // Each gives the chosen column (row), or 0 when the pass limit was exceeded.
    int ColumnPhase();
    int RowPhase();
    void ColumnPass(int col);
    void RowPass(int row);
};
