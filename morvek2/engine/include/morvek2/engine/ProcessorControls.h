#pragma once
// The fields of the processor state that no engine holds apart from it:
// command flags, display settings, checkpoints, cell sizes, the results and
// the inputs (the frame's size only to read). The element arrays (media,
// buffer) are not here, so nothing can read a stale one through this.
#include <type_traits>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

template <bool kConst>
class BasicProcessorControls {
    template <class T>
    using F = std::conditional_t<kConst, const T, T>;
    using State = F<ProcessorState>;

public:
    // A view of st; it lives no longer than st.
    BasicProcessorControls(State& st)  // NOLINT(google-explicit-constructor): a state is its own view
        : m_recognized(st.m_recognized), m_nBkRed(st.m_nBkRed), m_nBkGreen(st.m_nBkGreen), m_nBkBlue(st.m_nBkBlue),
          m_nMultiVariant(st.m_nMultiVariant), m_nDisplayMode(st.m_nDisplayMode), m_nGenWidth(st.m_nGenWidth),
          m_nGenHeight(st.m_nGenHeight), m_nCellWidth(st.m_nCellWidth), m_nCellHeight(st.m_nCellHeight),
          m_pStepThread(st.m_pStepThread), m_bEnableSourceTable(st.m_bEnableSourceTable),
          m_bEnableRecognizedTable(st.m_bEnableRecognizedTable), m_bEnableLoadObjects(st.m_bEnableLoadObjects),
          m_bEnableMultiRun(st.m_bEnableMultiRun), m_bEnableGenerate(st.m_bEnableGenerate),
          m_bEnableCheckpoints(st.m_bEnableCheckpoints), m_bEnableStop(st.m_bEnableStop),
          m_bEnableNextStep(st.m_bEnableNextStep), m_bCheckpoint(st.m_bCheckpoint), m_bEnableShow(st.m_bEnableShow),
          m_bShown(st.m_bShown), m_bEnableStepMode(st.m_bEnableStepMode), m_bEnableLoadMask(st.m_bEnableLoadMask),
          m_bEnableLoadObject(st.m_bEnableLoadObject), m_bEnableLoadFrame(st.m_bEnableLoadFrame),
          m_bEnableParallel(st.m_bEnableParallel), m_bEnableSequential(st.m_bEnableSequential),
          m_bEnableReset(st.m_bEnableReset), m_bEnableShowResult(st.m_bEnableShowResult),
          m_bEnableElementView(st.m_bEnableElementView), m_bElementView(st.m_bElementView), m_bStepping(st.m_bStepping),
          m_bObjectLoaded(st.m_bObjectLoaded), m_bMaskLoaded(st.m_bMaskLoaded), m_bFrameLoaded(st.m_bFrameLoaded),
          m_frame(st.m_frame), m_object(st.m_object), m_mask(st.m_mask), m_nFrameRows(st.m_nFrameRows),
          m_nFrameCols(st.m_nFrameCols), m_nObjRows(st.m_nObjRows), m_nObjCols(st.m_nObjCols),
          m_nMaskRows(st.m_nMaskRows), m_nMaskCols(st.m_nMaskCols), m_state(st)
    {
    }
    // A view that may write gives one that only reads.
    template <bool kOther>
    requires(kConst && !kOther) BasicProcessorControls(
        const BasicProcessorControls<kOther>& other)  // NOLINT(google-explicit-constructor): as the state's own
        : BasicProcessorControls(other.m_state)
    {
    }

    F<Localization> (&m_recognized)[kMaxObjects][kMaxLocalizations];
    F<int>& m_nBkRed;
    F<int>& m_nBkGreen;
    F<int>& m_nBkBlue;
    F<int>& m_nMultiVariant;
    F<int>& m_nDisplayMode;
    F<int>& m_nGenWidth;
    F<int>& m_nGenHeight;
    F<int>& m_nCellWidth;
    F<int>& m_nCellHeight;
    StepRun* const& m_pStepThread;

    F<Byte>& m_bEnableSourceTable;
    F<Byte>& m_bEnableRecognizedTable;
    F<Byte>& m_bEnableLoadObjects;
    F<Byte>& m_bEnableMultiRun;
    F<Byte>& m_bEnableGenerate;
    F<Byte>& m_bEnableCheckpoints;
    F<Byte>& m_bEnableStop;
    F<Byte>& m_bEnableNextStep;
    F<Byte> (&m_bCheckpoint)[kCheckpointCount];
    F<Byte> (&m_bEnableShow)[kShowCount];
    F<Byte> (&m_bShown)[kShowCount];
    F<Byte>& m_bEnableStepMode;
    F<Byte>& m_bEnableLoadMask;
    F<Byte>& m_bEnableLoadObject;
    F<Byte>& m_bEnableLoadFrame;
    F<Byte>& m_bEnableParallel;
    F<Byte>& m_bEnableSequential;
    F<Byte>& m_bEnableReset;
    F<Byte>& m_bEnableShowResult;
    F<Byte>& m_bEnableElementView;
    F<Byte>& m_bElementView;
    F<Byte>& m_bStepping;
    F<Byte>& m_bObjectLoaded;
    F<Byte>& m_bMaskLoaded;
    F<Byte>& m_bFrameLoaded;

    // An engine takes the inputs in when a run starts. The frame's size
    // changes the media's, so only through the processor's Change.
    F<Byte> (&m_frame)[kFrameStore][kFrameStore];
    F<Byte> (&m_object)[kObjectStore][kObjectStore];
    F<Byte> (&m_mask)[kObjectStore][kObjectStore];
    const int& m_nFrameRows;
    const int& m_nFrameCols;
    F<int>& m_nObjRows;
    F<int>& m_nObjCols;
    F<int>& m_nMaskRows;
    F<int>& m_nMaskCols;

private:
    template <bool>
    friend class BasicProcessorControls;

    // Only for the read-only copy of a writing view.
    State& m_state;
};

using ProcessorControls = BasicProcessorControls<false>;
using ConstProcessorControls = BasicProcessorControls<true>;

}  // namespace morvek2
