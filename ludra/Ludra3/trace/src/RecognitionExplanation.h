#pragma once

#include <string>
#include <vector>

#include "ludra3/RecognitionDemoData.h"
#include "tovel3/RecognitionTrace.h"

namespace ludra3 {

// What a teacher says about one action of the search of `data`: which comparison
// element fired, on which window and etalon row, where the chain signal came from
// and what the output means. `occurrences` is what the whole search found.
std::string ExplainRecognitionStep(const RecognitionDemoData& data,
                                   const std::vector<tovel3::OccurrencePos>& occurrences,
                                   const tovel3::RecognitionTraceStep& step);

}  // namespace ludra3
