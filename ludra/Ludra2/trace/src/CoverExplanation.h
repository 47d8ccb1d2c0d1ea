#pragma once
#include <string>

#include "ludra2/CoverDemoTrace.h"

namespace ludra2 {

// What a teacher says about one action of the run: which rule fired, on which
// inputs, what came out and why it matters for the cover; with wrong settings,
// which one is wrong and what it breaks. `before` is the action before it (null
// for the first); the trace holds the matrix, the settings and the run's outcome.
std::string ExplainCoverStep(const CoverDemoTrace& trace, const tovel2::CoverTraceStep& step,
                             const tovel2::CoverTraceStep* before);

// The settings as the laboratory program's dialog names them: "||MX|| = 1, φ0 = 0, ξ0 = 0, y = 0".
std::string SettingsText(const CoverSettings& settings);

}  // namespace ludra2
