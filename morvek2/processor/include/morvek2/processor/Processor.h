#pragma once
// The identifier processor as the program sees it: the state, the fast engine
// that runs on it and the stepping run, in one object that keeps the element
// arrays current for whoever reads them.
#include <memory>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/FrameTarget.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/StepRun.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/fastengine/MultiObject.h"

namespace morvek2 {

// Owns the processor state, the fast engine and the stepping run. The fast
// engine keeps the media and the buffer in bit planes and the arrays of the
// state lag behind it; every access here brings what it names up to date, so
// a caller never writes back and never sees a stale array:
// - Observe(arrays): the arrays asked for are written back (only what changed
//   since they last were), the others wait until someone asks;
// - State(): all of them;
// - Change(): all of them, for a change of the arrays themselves (reset,
//   literal operations); never while a stepping worker exists;
// - Controls(): nothing, for the fields the engine never holds: flags,
//   display settings, checkpoints, cell sizes, the results, the inputs
//   (loaders); a view without the element arrays, so none can be read stale;
// - SetFrameSize(): a new frame's size, which the engine takes in at its next
//   operation, writing back first what the old size leaves outside.
// The state starts without media and the engine's InitMedia stands for the
// start-up one, so an array nobody reads or changes is never written: after
// a small frame only what it covers is.
// While a stepping worker exists nothing is written back: a running worker
// owns the state, and a paused one has left it whole in the arrays.
// All members are called on the UI thread.
class Processor final : public FrameTarget {
public:
    // The stepping run reports to host.
    explicit Processor(StepHost& host);
    // A stepping worker ends before the state goes.
    ~Processor() override;
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    const ProcessorState& Observe(StateArrays arrays);
    const ProcessorState& State() { return Observe(StateArrays::All); }
    ProcessorState& Change();
    ProcessorControls Controls() override { return *m_state; }
    ConstProcessorControls Controls() const { return *m_state; }

    // Never while a stepping worker exists.
    void SetFrameSize(int rows, int cols) override;

    // The single-object runs, as the fast engine does them.
    void InitMedia(EngineHost& host) override { m_engine.InitMedia(host); }
    void ClearMedia(EngineHost& host) { m_engine.ClearMedia(host); }
    void RunParallel(EngineHost& host) { m_engine.RunParallel(host); }
    int RunSequential(EngineHost& host) { return m_engine.RunSequential(host); }
    // The buffer's marks in row-major order, (column + 1, row + 1), at most
    // max of them, read without writing the buffer back; the count.
    int CollectMarks(Localization* out, int max) const { return m_engine.CollectMarks(out, max); }
    // The multi-object loop over the first count catalogue objects; the marks
    // go to m_recognized, the arrays are written when someone reads them.
    void RecognizeCatalogue(EngineHost& host, int count, const CatalogueLoader& load);

    StepRun& Stepping() { return m_stepRun; }
    const StepRun& Stepping() const { return m_stepRun; }
    bool HasWorker() const { return m_stepRun.HasWorker(); }

private:
    std::unique_ptr<ProcessorState> m_state;
    FastEngine m_engine;
    // Last: it ends its worker before the engine and the state go.
    StepRun m_stepRun;
};

}  // namespace morvek2
