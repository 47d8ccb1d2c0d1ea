#pragma once
#include "ludra/Trace.h"
#include "ludra1/SearchData.h"
#include "tovel/SearchStep.h"
#include <cstdint>

namespace ludra1 {

// What one search marked at its end, and what it would have marked with the correct
// boundary signals.
struct SearchResult {
    bool shown = false;
    bool marked[kMaxRows] = {};
    bool correct[kMaxRows] = {};

    bool Wrong(int rows) const;
};

// The medium as the student sees it after one step: the signal on every element's
// output lines (-1 while the signal has not got there yet) and the event of the step.
struct SearchDemoState {
    tovel::CSearchStep step;               // what fired at this step; row and col are -1 for a phase event
    std::int8_t phi1[kMaxRows][kMaxCols];  // leaving element (i, j) to the right, comparison
    std::int8_t phi2[kMaxRows][kMaxCols];
    std::int8_t phi3[kMaxRows][kMaxCols];  // leaving element (i, j) to the right, the search
    std::int8_t xi[kMaxRows][kMaxCols];    // leaving element (i, j) downwards, the search
    std::int8_t xiColumn[kMaxCols];        // ξ of the column once its pass has ended
    std::int8_t phi1Start[kMaxRows];       // what enters each row at the left
    std::int8_t phi2Start[kMaxRows];
    std::int8_t phi3Start[kMaxRows];
    std::int8_t xiStart;  // what enters every column at the top
    SearchResult minimum;
    SearchResult nearest;
};

using SearchTrace = ludra::Trace<SearchDemoState>;

// Runs the laboratory program's model on the data (clamped to the demonstration's
// sizes) with the data's boundary signals, watching it element by element, in one
// sequence: the comparison with α, the minimum search column by column, the
// reconfiguration of the medium, the nearest-greater search column by column. Every
// step carries its explanation; the phases and columns are marked, and so are the
// events worth a jump (a row's comparison decided, a row dropping out, a result).
SearchTrace BuildTrace(const SearchData& in);

}  // namespace ludra1
