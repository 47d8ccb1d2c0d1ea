#pragma once
#include <optional>
#include <string>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// The first field in which two states differ, as "m_mediumA[3][5].outBottom:
// 1 != 0", or nothing when they agree everywhere: matrices, media, buffer and
// windows over their whole storage (margins included), sizes and flags. The
// worker handle is not compared. For checking another engine against the
// literal one.
std::optional<std::string> FirstDifference(const ProcessorState& a, const ProcessorState& b);

}  // namespace morvek2
