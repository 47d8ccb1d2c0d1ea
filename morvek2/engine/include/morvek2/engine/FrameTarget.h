#pragma once
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// Where a new frame goes: its elements and flags through the controls, then
// the two steps the controls leave out, because they change the media: the
// frame's size, and InitMedia over the new size.
class FrameTarget {
public:
    virtual ~FrameTarget() = default;
    virtual ProcessorControls Controls() = 0;
    virtual void SetFrameSize(int rows, int cols) = 0;
    virtual void InitMedia(EngineHost& host) = 0;
};

// A bare state, run by the literal operations.
class StateFrameTarget final : public FrameTarget {
public:
    explicit StateFrameTarget(ProcessorState& st) : m_st(st) {}
    ProcessorControls Controls() override { return m_st; }
    void SetFrameSize(int rows, int cols) override
    {
        m_st.m_nFrameRows = rows;
        m_st.m_nFrameCols = cols;
    }
    void InitMedia(EngineHost& host) override { morvek2::InitMedia(m_st, host); }

private:
    ProcessorState& m_st;
};

}  // namespace morvek2
