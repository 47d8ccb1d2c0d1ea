#pragma once
#include "ludra/Trace.h"
#include "ludra1/SearchData.h"
#include "tovel/SearchStep.h"
#include <cstdint>

namespace ludra1 {

// The two algorithms of the medium the demonstration shows one at a time.
enum class Algorithm { kMinimum, kNearestGreater };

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
    bool resultShown;
    bool marked[kMaxRows];  // the rows the search found, once resultShown
};

using SearchTrace = ludra::Trace<SearchDemoState>;

// Runs the laboratory program's model on the data (clamped to the demonstration's sizes), watching it element by element,
// and keeps the steps of the chosen algorithm: for the minimum the minimum search,
// for the nearest greater the comparison with α and then the search among the rows
// greater than α. Every step carries its explanation.
SearchTrace BuildTrace(const SearchData& in, Algorithm algorithm);

}  // namespace ludra1
