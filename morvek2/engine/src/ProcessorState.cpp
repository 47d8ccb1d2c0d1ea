/*
 * Allocates and constructs the processor state, whose storage comes zeroed from calloc and goes
 * back through free. The two factories differ only in whether the media are initialised, which
 * needs no view because a NullHost stands in.
 */
#include "morvek2/engine/ProcessorState.h"

#include <cstdlib>
#include <new>

#include "morvek2/engine/Media.h"

namespace morvek2 {

// calloc hands out pages the system zeroes when first touched, instead of a
// 25 MB clear.
void* ProcessorState::operator new(std::size_t size)
{
    void* p = std::calloc(1, size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void ProcessorState::operator delete(void* p) { std::free(p); }

ProcessorState::ProcessorState(bool withMedia)
{
    // -1 in both coordinates marks an empty slot, since 0 could be read as a position.
    for (auto& slot : m_recognized)
        for (auto& loc : slot)
            loc = {-1, -1};
    if (withMedia) {
        NullHost quiet;
        InitMedia(*this, quiet);
    }
}

std::unique_ptr<ProcessorState> ProcessorState::Create()
{
    return std::unique_ptr<ProcessorState>(new ProcessorState(true));
}

std::unique_ptr<ProcessorState> ProcessorState::CreateWithoutMedia()
{
    return std::unique_ptr<ProcessorState>(new ProcessorState(false));
}

}  // namespace morvek2
