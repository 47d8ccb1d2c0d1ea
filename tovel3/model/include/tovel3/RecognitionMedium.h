#pragma once
#include <functional>
#include <string>

#include "tovel3/RecognitionEvent.h"

namespace tovel3 {

// Bottom-right corner of one occurrence: x the frame column, y the frame row.
struct OccurrencePos {
    int x;
    int y;
};

// An etalon cell: 0, 1, or any value (stored as the value 1 with its any-value mark).
enum class EtalonState { Zero, One, Any };

// The recognition structure of laboratory work 3: a binary frame of R x C bits
// and an etalon of n x m cells. The frame is shifted through the medium column
// by column; every occurrence of the etalon is found by its bottom-right corner.
// Rows and columns count from 1; index 0 of every array is never a cell.
class CRecognitionMedium {
public:
    static constexpr int kMaxSize = 32;
    static constexpr int kMaxOccurrences = kMaxSize * kMaxSize;
    static constexpr int kEntryWidth = 13;

    // Draws the next random bit; the program passes the run-time generator's.
    using BitSource = std::function<int()>;

    CRecognitionMedium();

    void SetFrameSize(int rows, int cols);
    void RandomizeFrame(const BitSource& randomBit);
    void SetEtalonSize(int rows, int cols);
    void RandomizeEtalon(const BitSource& randomBit);
    void SetEtalonCell(int row, int col, EtalonState state);
    void SetFrameBit(int row, int col, int value);

    int GetFrameRows() const { return m_nFrameRows; }
    int GetFrameCols() const { return m_nFrameCols; }
    int GetEtalonRows() const { return m_nEtalonRows; }
    int GetEtalonCols() const { return m_nEtalonCols; }
    int GetFrameBit(int row, int col) const;
    int GetEtalonValue(int row, int col) const;
    int IsEtalonAny(int row, int col) const;
    int GetResult(int row, int col) const;

    int GetOccurrenceCount() const { return m_nOccurrences; }
    // k counts from 0 in list order; a k outside the list gives (0, 0).
    OccurrencePos GetOccurrence(int k) const;
    const std::string& GetOccurrenceText() const { return m_strOccurrences; }

    int FindOccurrences();
    // The same search, telling the observer of every elementary action.
    int FindOccurrences(CRecognitionObserver* observer);
    void ClearOccurrenceText() { m_strOccurrences.clear(); }

    // The members keep the layout of the medium itself.
    std::string m_strOccurrences;
    OccurrencePos m_occurrence[kMaxOccurrences];
    int m_nOccurrences;
    int m_nFrame[33][65];
    int m_nEtalon[33][65];
    int m_nWindow[301][301];
    int m_nChain[301];
    int m_nPrevChain[301];
    int m_nEtalonRows;
    int m_nEtalonCols;
    int m_nFrameRows;
    int m_nFrameCols;
    int m_nResult[33][33];
    int m_nAny[33][33];

private:
    // The first etalon column k where window row i and etalon row t differ; 0 when they match.
    int FirstMismatch(int i, int t) const;
    void ListOccurrences();
};

}  // namespace tovel3
