#pragma once
#include <filesystem>
#include <ostream>

#include "morvek2/engine/FrameTarget.h"

namespace morvek2 {

enum class FrameRead {
    Ok,
    NotReadable,  // the program's message was written
    TooBig,       // more rows or columns than the processor holds
};

// A frame file of up to 1000 x 1000 elements into the frame of target (whose
// frame must still be zero), read with the program's tokenizer but without
// its 128 cut: sizes, m_bFrameLoaded, nothing else.
FrameRead ReadFindFrame(FrameTarget& target, const std::filesystem::path& path, std::ostream& err);

}  // namespace morvek2
