#pragma once
#include <memory>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/StepOperations.h"

namespace morvek2 {

// The recognition operations on a bit-sliced copy of the media: 64 frame
// positions per machine word, every element field a bit plane. After any
// operation the state it stands for is exactly the one the literal operations
// leave; it reaches the element arrays of ProcessorState only through
// WriteBack, so a caller writes back before anything else looks at or changes
// the media, the buffer or the frame size (a display, the end of a run, a
// loader); the stepping run does so itself. Between the objects of a
// multi-object run nothing needs to be written back: the marks are read with
// CollectMarks.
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
    void ClearMedia(EngineHost& host);
    void RunParallel(EngineHost& host);
    int RunSequential(EngineHost& host);

    // Makes the whole state observable in the element arrays; writes only what
    // changed since the last write-back.
    void WriteBack();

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
    std::unique_ptr<Impl> m_impl;
};

}  // namespace morvek2
