/*
 * Finds every place where an etalon with any-value cells fits into a binary frame. FindOccurrences
 * feeds the frame column by column into a window as wide as the etalon and, for each column, runs
 * a chain of match bits down the frame rows. A chain bit that survives to the last etalon row
 * marks a bottom-right corner, and ListOccurrences turns the marks into the list and text. Sizes
 * and cells are set before a search. The list and marks start afresh in each search, while the
 * text is only appended to until ClearOccurrenceText.
 */
#include "tovel3/RecognitionMedium.h"

#include <algorithm>
#include <cstdio>

namespace tovel3 {

namespace {

// Tests against the storage limit, not the sizes in use, so a cell outside the current frame or
// etalon can still be written and read.
bool InSize(int row, int col)
{
    return row >= 1 && row <= CRecognitionMedium::kMaxSize && col >= 1 && col <= CRecognitionMedium::kMaxSize;
}

int Bit(int v) { return v != 0 ? 1 : 0; }

}  // namespace

CRecognitionMedium::CRecognitionMedium()
    : m_occurrence{}, m_nOccurrences(0), m_nFrame{}, m_nEtalon{}, m_nWindow{}, m_nChain{}, m_nPrevChain{},
      m_nEtalonRows(kMaxSize), m_nEtalonCols(kMaxSize), m_nFrameRows(kMaxSize),
      m_nFrameCols(kMaxSize), m_nResult{}, m_nAny{}
{
}

void CRecognitionMedium::SetFrameSize(int rows, int cols)
{
    // Kept inside the fixed storage, so that no search can leave it.
    m_nFrameRows = std::clamp(rows, 1, kMaxSize);
    m_nFrameCols = std::clamp(cols, 1, kMaxSize);
}

void CRecognitionMedium::SetEtalonSize(int rows, int cols)
{
    m_nEtalonRows = std::clamp(rows, 1, kMaxSize);
    m_nEtalonCols = std::clamp(cols, 1, kMaxSize);
}

void CRecognitionMedium::RandomizeFrame(const BitSource& randomBit)
{
    // Column by column: this decides which bit of the sequence lands where.
    for (int j = 1; j <= m_nFrameCols; ++j)
        for (int i = 1; i <= m_nFrameRows; ++i)
            m_nFrame[i][j] = Bit(randomBit());
}

void CRecognitionMedium::RandomizeEtalon(const BitSource& randomBit)
{
    for (int k = 1; k <= m_nEtalonCols; ++k)
        for (int t = 1; t <= m_nEtalonRows; ++t) {
            // Clears a mark left by SetEtalonCell, which would otherwise make the new bit
            // irrelevant to the match.
            m_nAny[t][k] = 0;
            m_nEtalon[t][k] = Bit(randomBit());
        }
}

void CRecognitionMedium::SetEtalonCell(int row, int col, EtalonState state)
{
    if (!InSize(row, col))
        return;
    m_nEtalon[row][col] = state == EtalonState::Zero ? 0 : 1;
    m_nAny[row][col] = state == EtalonState::Any ? 1 : 0;
}

void CRecognitionMedium::SetFrameBit(int row, int col, int value)
{
    if (InSize(row, col))
        m_nFrame[row][col] = Bit(value);
}

int CRecognitionMedium::GetFrameBit(int row, int col) const { return InSize(row, col) ? m_nFrame[row][col] : 0; }

int CRecognitionMedium::GetEtalonValue(int row, int col) const { return InSize(row, col) ? m_nEtalon[row][col] : 0; }

int CRecognitionMedium::IsEtalonAny(int row, int col) const { return InSize(row, col) ? m_nAny[row][col] : 0; }

int CRecognitionMedium::GetResult(int row, int col) const { return InSize(row, col) ? m_nResult[row][col] : 0; }

OccurrencePos CRecognitionMedium::GetOccurrence(int k) const
{
    // The array is not wiped between searches, so the bound is the current count, which hides
    // older entries.
    if (k < 0 || k >= m_nOccurrences)
        return {0, 0};
    return m_occurrence[k];
}

int CRecognitionMedium::FirstMismatch(int i, int t) const
{
    // Stops at the first cell that differs; the same as the AND over all m cells.
    for (int k = 1; k <= m_nEtalonCols; ++k) {
        const bool same = (m_nWindow[i][k] != 0) == (m_nEtalon[t][k] != 0);
        if (!same && m_nAny[t][k] == 0)
            return k;
    }
    return 0;
}

int CRecognitionMedium::FindOccurrences() { return FindOccurrences(nullptr); }

int CRecognitionMedium::FindOccurrences(CRecognitionObserver* observer)
{
    const auto tell = [&](const RecognitionEvent& event) {
        if (observer != nullptr)
            observer->OnRecognitionEvent(event, *this);
    };
    const int rows = m_nFrameRows;
    const int cols = m_nFrameCols;
    const int n = m_nEtalonRows;
    const int m = m_nEtalonCols;

    m_nOccurrences = 0;
    // Clears the full storage, so marks from an earlier, larger frame do not linger beyond the
    // present one.
    for (int i = 1; i <= kMaxSize; ++i)
        for (int j = 1; j <= kMaxSize; ++j)
            m_nResult[i][j] = 0;

    for (int i = 1; i <= rows; ++i) {
        for (int k = 1; k < m; ++k)
            m_nWindow[i][k] = 0;
        // Column 1 is loaded here, which is why the loop below shifts only from column 2 on.
        m_nWindow[i][m] = m_nFrame[i][1];
    }
    tell({RecognitionEventKind::SearchStart});

    bool found = false;
    for (int j = 1; j <= cols; ++j) {
        // c[0] stays 1 so that an occurrence may begin at any frame row. Clearing the rest stops a
        // partial match at the bottom of one column from continuing at the top of the next.
        m_nChain[0] = 1;
        for (int t = 1; t <= n; ++t)
            m_nChain[t] = 0;

        if (j > 1) {
            // Ascending k reads each register before it is overwritten. With m = 3 and j = 5 the
            // registers end up holding frame columns 3, 4 and 5.
            for (int i = 1; i <= rows; ++i)
                for (int k = 1; k < m; ++k)
                    m_nWindow[i][k] = m_nWindow[i][k + 1];
            for (int i = 1; i <= rows; ++i)
                m_nWindow[i][m] = m_nFrame[i][j];
        }
        tell({.kind = RecognitionEventKind::ColumnStart, .col = j});

        for (int i = 1; i <= rows; ++i) {
            // The copy keeps the bits of the row above. Reading c[t - 1] from the array being
            // updated would let one frame row satisfy several etalon rows.
            for (int t = 0; t <= n; ++t)
                m_nPrevChain[t] = m_nChain[t];
            for (int t = 1; t <= n; ++t) {
                const int mismatch = FirstMismatch(i, t);
                const int match = mismatch == 0 ? 1 : 0;
                // After row i, c[t] is 1 when window rows i - t + 1 to i match etalon rows 1 to t.
                m_nChain[t] = m_nPrevChain[t - 1] != 0 && match ? 1 : 0;
                const bool mark = t == n && m_nChain[n] == 1 && j >= m;
                if (mark) {
                    m_nResult[i][j] = 1;
                    found = true;
                }
                if (observer != nullptr)
                    tell({RecognitionEventKind::Element, i, j, t, m_nPrevChain[t - 1], match, mismatch, m_nChain[t],
                          mark ? 1 : 0});
            }
        }
    }

    // Marks appear column by column but are listed by rows: (2,1) is marked before (1,2) and
    // listed after it.
    if (found)
        ListOccurrences();
    tell({found ? RecognitionEventKind::Listed : RecognitionEventKind::NotFound});
    return m_nOccurrences;
}

void CRecognitionMedium::ListOccurrences()
{
    for (int i = 1; i <= m_nFrameRows; ++i)
        for (int j = 1; j <= m_nFrameCols; ++j) {
            if (m_nResult[i][j] != 1)
                continue;
            // Cannot overrun: each cell gives at most one entry, and 32 x 32 cells equal
            // kMaxOccurrences.
            m_occurrence[m_nOccurrences++] = OccurrencePos{j, i};
            char entry[32];
            std::snprintf(entry, sizeof entry, "[%d;%d]", i, j);
            std::string text(entry);
            text.resize(std::max<std::size_t>(text.size(), kEntryWidth), ' ');
            m_strOccurrences += text;
        }
}

}  // namespace tovel3
