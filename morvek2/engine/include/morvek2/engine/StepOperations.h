#pragma once
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// The operations the fifteen steps are made of. The base class runs the
// literal ones; another engine overrides them and keeps the step sequence,
// the checkpoints and the stepping machinery.
class StepOperations {
public:
    virtual ~StepOperations() = default;
    // Before the first step of a stepping run.
    virtual void InitMedia(ProcessorState& st, EngineHost& host);
    // Something is about to look at the element arrays (a pause, the end of a
    // run): an engine that keeps the state elsewhere puts it there. The
    // literal operations work on the arrays, so there is nothing to do.
    virtual void MakeObservable(ProcessorState& st);
    virtual void ClearBuffer(ProcessorState& st, EngineHost& host);
    virtual void SetMediumB(ProcessorState& st);
    virtual void TakeWindow(ProcessorState& st, int s, int u);
    virtual void PollFrame(ProcessorState& st, EngineHost& host);
    virtual void FeedRowMedium(ProcessorState& st, int phase);
    virtual void FeedColumnMedium(ProcessorState& st, int phase);
};

// Stateless, shared.
StepOperations& LiteralOperations();

// Consulted at every checkpoint position of the stepping order. A step pair
// that shares one pause (8-9, 11-12) comes as first < last. Returning false
// abandons the run there.
class StepGate {
public:
    virtual ~StepGate() = default;
    virtual bool Before(int firstStep, int lastStep) = 0;
    // Just before each Before: the row-pair counter u and the column-pair counter s
    // of the run at that moment (both 0 until the steps set them).
    virtual void Counters(int /*u*/, int /*s*/) {}
};

// Steps 1 to 15 with a gate call before each (none when gate is null).
// Returns false when the gate abandoned the run. Does not repaint at the end:
// RunParallel and the stepping run each finish in their own way.
bool RunParallelSteps(ProcessorState& st, EngineHost& host, StepOperations& ops, StepGate* gate);

}  // namespace morvek2
