#include "morvek2/engine/ProcessorState.h"

#include "morvek2/engine/Media.h"

namespace morvek2 {

ProcessorState::ProcessorState()
{
    for (auto& slot : m_recognized)
        for (auto& loc : slot)
            loc = {-1, -1};
    NullHost quiet;
    InitMedia(*this, quiet);
}

std::unique_ptr<ProcessorState> ProcessorState::Create()
{
    return std::unique_ptr<ProcessorState>(new ProcessorState());
}

}  // namespace morvek2
