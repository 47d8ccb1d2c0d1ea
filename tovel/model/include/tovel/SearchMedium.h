#pragma once
#include "tovel/SearchStep.h"
#include <string_view>

namespace tovel {

// The reconfigurable search medium of laboratory work 1: n rows of m-digit
// binary numbers (most significant digit in column 0). One run performs the
// comparison with the feature, the minimum search and the nearest-greater
// search, in that order, element by element.
class CSearchMedium {
public:
    static constexpr int kMaxRows = 32;
    static constexpr int kMaxCols = 64;

    CSearchMedium();

    void SetSize(int rows, int cols);
    int GetRows() const { return m_nRows; }
    int GetCols() const { return m_nCols; }

    void SetDigit(int row, int col, int value);
    int GetDigit(int row, int col) const;

    // Aligned on the first digit: character k becomes digit k, the rest is 0.
    void SetFeature(std::string_view digits);
    int GetFeature(int col) const;

    void SetBoundary(int j1, int j2, int j3, int x);

    // With an observer every element's firing is reported as it happens; the run
    // and its results are the same either way.
    void Run(CSearchObserver* observer = nullptr);

    bool IsBoundaryCorrect() const;

    // The members keep the layout of the medium itself; the view reads them.
    int m_nDigit[kMaxRows][kMaxCols];
    int m_nPhi1[kMaxRows];
    int m_nPhi2[kMaxRows];
    int m_nPhi3[kMaxRows];
    int m_nXi[kMaxCols];
    int m_nRows;
    int m_nCols;
    int m_nFeature[kMaxCols];
    int m_nJ1, m_nJ2, m_nJ3, m_nX;
    bool m_bMinimum[kMaxRows];
    bool m_bNearestGreater[kMaxRows];

private:
    void ComparePhase();
    void MinimumPhase();
    void NearestGreaterPhase();
    // One column signal pass and one row update; restrictToPhi1 adds the
    // φ1 term of the nearest-greater search.
    void SearchColumn(int col, bool restrictToPhi1);
    void Report(const CSearchStep& step) const;
    void ReportPhase(CSearchStep::Phase phase, CSearchStep::Kind kind) const;

    CSearchObserver* m_pObserver = nullptr;  // only during Run
};

}  // namespace tovel
