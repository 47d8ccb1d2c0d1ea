#pragma once
#include <memory>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/StepOperations.h"

namespace morvek2 {

// The element arrays of ProcessorState a reader may ask for: each medium with
// its links and triggers, and the buffer, margins included.
enum class StateArrays : unsigned {
    None = 0,
    MediumA = 1,
    MediumB = 2,
    MediumC = 4,
    Buffer = 8,
    All = 15,
};

constexpr StateArrays operator|(StateArrays a, StateArrays b)
{
    return static_cast<StateArrays>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Contains(StateArrays set, StateArrays part)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(part)) == static_cast<unsigned>(part);
}

// The recognition operations on a bit-sliced copy of the media: 64 frame
// positions per machine word, every element field a bit plane. After any
// operation the state it stands for is exactly the one the literal operations
// leave; it reaches the element arrays of ProcessorState only through
// WriteBack, array by array. The program reaches the state through Processor,
// which writes back what a reader asks for and everything before a change;
// the stepping run writes back itself. Between the objects of a multi-object
// run nothing needs to be written back: the marks are read with CollectMarks.
//
// The engine follows the state from its own InitMedia or ClearMedia on; before
// that, or for a frame holding values other than 0 and 1, it runs the literal
// operations on the arrays instead.
class FastEngine final : public StepOperations {
public:
    explicit FastEngine(ProcessorState& st);
    ~FastEngine() override;
    FastEngine(const FastEngine&) = delete;
    FastEngine& operator=(const FastEngine&) = delete;

    void InitMedia(EngineHost& host);
    // InitMedia when the frame's bytes have not changed since the last
    // InitMedia: the frame the engine packed then is used again.
    void InitMediaSameFrame(EngineHost& host);
    void ClearMedia(EngineHost& host);
    void RunParallel(EngineHost& host);
    int RunSequential(EngineHost& host);

    // Makes the whole state observable in the element arrays; writes only what
    // changed since the last write-back.
    void WriteBack();
    // The same for the arrays named only; the others keep what they held and
    // are written when asked for.
    void WriteBack(StateArrays which);
    // Buffer marks in row-major order of the used frame, as CollectLocalizations
    // takes them: (column + 1, row + 1); at most max of them. Returns the count.
    int CollectMarks(Localization* out, int max) const;

    // The stepping run's start and its looks at the state: InitMedia packs
    // the frame and leaves the arrays as they are, MakeObservable writes back.
    // StepRun calls the first in Start, before its worker exists, and the
    // second on the worker before every pause's redraw and when the run ends
    // or is abandoned, so the arrays hold the literal state whenever the UI
    // can look. A state other than this engine's gets the literal operations.
    void InitMedia(ProcessorState& st, EngineHost& host) override;
    void MakeObservable(ProcessorState& st) override;

    // The steps of the stepping run, on the bit planes.
    void ClearBuffer(ProcessorState& st, EngineHost& host) override;
    void SetMediumB(ProcessorState& st) override;
    void TakeWindow(ProcessorState& st, int s, int u) override;
    void PollFrame(ProcessorState& st, EngineHost& host) override;
    void FeedRowMedium(ProcessorState& st, int phase) override;
    void FeedColumnMedium(ProcessorState& st, int phase) override;

    // True while the engine follows the state in bit planes.
    bool Tracking() const;

    struct Impl;

private:
    // Processor::Change is the one door to changing the arrays under an engine,
    // and it says so here: other code is about to change them (after a whole
    // write-back), so the next write-back does not count on them holding what
    // it wrote last. An owner of a bare engine changes only the inputs.
    friend class Processor;
    void ArraysChangedElsewhere();
    // The first InitMedia on a state as ProcessorState::CreateWithoutMedia
    // makes it (every array zero, the frame too): nothing is written, and the
    // trigger states it sets are written with medium B or C, or before any
    // other code may change or read the whole arrays. Processor starts so.
    void InitMediaOnBlankState(EngineHost& host);

    std::unique_ptr<Impl> m_impl;
};

}  // namespace morvek2
