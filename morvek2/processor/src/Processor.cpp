#include "morvek2/processor/Processor.h"

#include <cassert>

namespace morvek2 {

Processor::Processor(StepHost& host)
    : m_state(ProcessorState::CreateWithoutMedia()), m_engine(*m_state), m_stepRun(*m_state, host, m_engine)
{
    // The engine stands in for the start-up InitMedia: the arrays get its
    // result when someone first reads them, and untouched they cost nothing.
    NullHost quiet;
    m_engine.InitMediaOnBlankState(quiet);
}

Processor::~Processor() { m_stepRun.Stop(); }

const ProcessorState& Processor::Observe(StateArrays arrays)
{
    if (!m_stepRun.HasWorker())
        m_engine.WriteBack(arrays);
    return *m_state;
}

ProcessorState& Processor::Change()
{
    // A worker owns the state: the commands that change it are disabled.
    assert(!m_stepRun.HasWorker());
    if (!m_stepRun.HasWorker()) {
        m_engine.WriteBack(StateArrays::All);
        m_engine.ArraysChangedElsewhere();
    }
    return *m_state;
}

void Processor::SetFrameSize(int rows, int cols)
{
    assert(!m_stepRun.HasWorker());
    if (m_stepRun.HasWorker())
        return;
    m_state->m_nFrameRows = rows;
    m_state->m_nFrameCols = cols;
}

void Processor::RecognizeCatalogue(EngineHost& host, int count, const CatalogueLoader& load)
{
    morvek2::RecognizeCatalogue(m_engine, *m_state, host, count, load);
}

}  // namespace morvek2
