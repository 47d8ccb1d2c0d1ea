#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tovel3/RecognitionEvent.h"
#include "tovel3/RecognitionMedium.h"

namespace tovel3 {

// What the structure holds after one elementary action, over the sizes in use,
// plus what each comparison element gave in the frame column under way (-1: not
// reached yet). Rows and columns count from 1 as in the model.
struct RecognitionState {
    int frameRows = 0;
    int frameCols = 0;
    int etalonRows = 0;
    int etalonCols = 0;
    int column = 0;                      // the frame column under way, 0 before the first
    std::vector<std::int8_t> window;     // window (i, k), R x m
    std::vector<std::int8_t> chain;      // c[0..n]
    std::vector<std::int8_t> prevChain;  // previous c[0..n]
    std::vector<std::int8_t> result;     // marks (i, j), R x C
    std::vector<std::int8_t> match;      // match of element (i, t) in this column, R x n
    std::vector<std::int8_t> chainOut;   // c[t] that element (i, t) passed on in this column
    int occurrences = 0;                 // entries in the occurrence list

    int Window(int row, int k) const { return window[At(row, k, etalonCols)]; }
    int Chain(int t) const { return chain[static_cast<std::size_t>(t)]; }
    int PrevChain(int t) const { return prevChain[static_cast<std::size_t>(t)]; }
    int Result(int row, int col) const { return result[At(row, col, frameCols)]; }
    int Match(int row, int t) const { return match[At(row, t, etalonRows)]; }
    int ChainOut(int row, int t) const { return chainOut[At(row, t, etalonRows)]; }

    bool operator==(const RecognitionState&) const = default;

    static std::size_t At(int row, int col, int cols)
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col - 1);
    }
};

struct RecognitionTraceStep {
    RecognitionEvent event;
    RecognitionState state;
};

// A whole search of the structure, action by action. The medium given is
// searched as CRecognitionMedium::FindOccurrences searches it and keeps that
// search's results.
// Every action keeps a snapshot: R x C x n of them, a few megabytes at most at
// the demonstration's sizes, over a hundred at 32 x 32 with a 32 x 32 etalon.
class CRecognitionTrace {
public:
    static CRecognitionTrace Record(CRecognitionMedium& medium);

    const std::vector<RecognitionTraceStep>& Steps() const { return m_steps; }
    // The actions, for a caller that keeps them instead of the trace.
    std::vector<RecognitionTraceStep> TakeSteps() { return std::move(m_steps); }
    // The occurrences found, in list order.
    const std::vector<OccurrencePos>& Occurrences() const { return m_occurrences; }

private:
    std::vector<RecognitionTraceStep> m_steps;
    std::vector<OccurrencePos> m_occurrences;
};

}  // namespace tovel3
