/*
 * Prepares the element arrays for a run and switches the command flags that go with it. InitMedia
 * and ClearMedia share PrepareMedia, which resets the used frame area and either copies the frame
 * into medium A or leaves its bits zero. ResetAll drops the loaded flags, restores the first
 * status texts and ends in ClearMedia. The frame itself is only read here, so InitMedia can load
 * it again while m_bFrameLoaded is set.
 */
#include "morvek2/engine/Media.h"

#include <algorithm>

#include "morvek2/engine/StatusTexts.h"

namespace morvek2 {

namespace {

// Sizes never reach beyond the storage, whatever a caller set.
int UsedFrameSize(int n) { return std::clamp(n, 0, kMaxFrame); }

void PrepareMedia(ProcessorState& st, bool withFrame)
{
    const int rows = UsedFrameSize(st.m_nFrameRows);
    const int cols = UsedFrameSize(st.m_nFrameCols);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            st.m_mediumA[i][j] = AElement{};
            st.m_mediumA[i][j].bit = withFrame ? st.m_frame[i][j] : 0;
            // Triggers have to start in state 1: TriggerStep ignores its input in states other
            // than 1, 2 and 3, so an all-zero trigger would stay as it is.
            st.m_trigB[i][j] = TriggerElement{0, 1, 0, 0};
            st.m_trigC[i][j] = TriggerElement{0, 1, 0, 0};
            st.m_linkB[i][j] = LinkElement{};
            st.m_linkC[i][j] = LinkElement{};
            st.m_buffer[i][j] = 0;
        }
    }
}

}  // namespace

void InitMedia(ProcessorState& st, EngineHost& host)
{
    WaitCursor wait(host);
    PrepareMedia(st, st.m_bFrameLoaded != 0);
}

void ClearMedia(ProcessorState& st, EngineHost& host)
{
    WaitCursor wait(host);
    PrepareMedia(st, false);
}

void ClearBuffer(ProcessorState& st, EngineHost& host)
{
    // The margin is cleared too, because PollFrame writes hits one row below the used frame: with
    // 10 rows its last hit goes to row 10.
    const int rows = UsedFrameSize(st.m_nFrameRows) + 2;
    const int cols = UsedFrameSize(st.m_nFrameCols) + 2;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            st.m_buffer[i][j] = 0;
    host.RequestRepaint();
}

void EnableAlgorithmCommands(ProcessorControls st)
{
    st.m_bEnableParallel = 1;
    st.m_bEnableSequential = 1;
    st.m_bEnableStepMode = 1;
    st.m_bEnableElementView = 1;
    st.m_bEnableCheckpoints = 1;
}

void DisableRunCommands(ProcessorControls st)
{
    st.m_bEnableParallel = 0;
    st.m_bEnableSequential = 0;
    st.m_bEnableStepMode = 0;
    st.m_bEnableShowResult = 0;
    st.m_bEnableElementView = 0;
}

void ResetAll(ProcessorState& st, EngineHost& host)
{
    st.m_bEnableLoadMask = 1;
    st.m_bEnableLoadObject = 1;
    st.m_bEnableLoadFrame = 1;
    st.m_bEnableReset = 1;
    st.m_bEnableLoadObjects = 1;

    for (int k = 0; k < kShowCount; ++k) {
        st.m_bShown[k] = 0;
        st.m_bEnableShow[k] = 0;
    }

    DisableRunCommands(st);

    st.m_bFrameLoaded = 0;
    st.m_bMaskLoaded = 0;
    st.m_bObjectLoaded = 0;

    // DisableRunCommands leaves the checkpoint flag as it was, so it is switched off here.
    st.m_bEnableCheckpoints = 0;
    st.m_bEnableSourceTable = 0;
    st.m_bEnableRecognizedTable = 0;
    st.m_bEnableMultiRun = 0;
    st.m_bEnableGenerate = 0;

    g_strFrameStatus = kFrameStatusInitial;
    g_strObjectStatus = kObjectStatusInitial;
    g_strMaskStatus = kMaskStatusInitial;

    ClearMedia(st, host);
}

}  // namespace morvek2
