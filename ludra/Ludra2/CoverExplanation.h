#pragma once

#include <QString>

namespace tovel2 {
class CCoverTrace;
}

namespace ludra2 {

// What a teacher says about action `index` of the trace: which rule fired, on
// which inputs, what came out and why it matters for the cover.
QString ExplainCoverStep(const tovel2::CCoverTrace& trace, int index);

}  // namespace ludra2
