/*
 * Finds an object in the frame and marks each occurrence in m_buffer at its lower right corner, in
 * two ways. The parallel way works on 2x2 windows of the object: TakeWindow loads one, PollFrame
 * marks where it fits, FeedRowMedium joins the hits of two windows side by side, and
 * FeedColumnMedium joins two such row results one above the other. Triggers carry the earlier
 * result of a pair to the later one, so the order of the feeds matters. RunSequential compares the
 * whole object at each position instead.
 */
#include "morvek2/engine/Recognition.h"

#include <algorithm>

#include "morvek2/engine/Media.h"
#include "morvek2/engine/StepOperations.h"

namespace morvek2 {

namespace {

// Sizes as the loops may use them: never negative, never beyond the storage.
int UsedSize(int n, int capacity) { return std::clamp(n, 0, capacity); }

// A nonzero mask accepts any frame value; otherwise only zero or nonzero counts, so 2 matches 1.
bool ElementMatch(Byte v, Byte x, Byte m) { return (v != 0) == (x != 0) || m != 0; }

}  // namespace

// Keeps two successive inputs: from state 1, the first lands in q1 and the second in q2. Inputs 1,
// 0 pass through state 3 and end in state 1 with q1 = 1, q2 = 0. Inputs 0, 0 end in state 2
// instead, so the trigger needs a reset before it can take another pair.
void TriggerStep(TriggerElement& t, Byte a)
{
    if (a > 1)
        return;
    switch (t.state) {
    case 1:
        t.state = a == 0 ? 2 : 3;
        t.q1 = a;
        t.q2 = 0;
        break;
    case 2:
        t.state = a == 0 ? 2 : 1;
        t.q1 = 0;
        t.q2 = a;
        break;
    case 3:
        t.state = 1;
        t.q1 = 1;
        t.q2 = a;
        break;
    default: break;
    }
}

void TakeWindow(ProcessorState& st, int s, int u)
{
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 2; ++k) {
            const int row = 2 * u + r;
            const int col = 2 * s + k;
            // Tested against the storage, not the object's size; beyond it the window gets an
            // unmasked 0. For s = 2, u = 1 the window is rows 2 and 3, columns 4 and 5.
            const bool inside = row >= 0 && row < kObjectStore && col >= 0 && col < kObjectStore;
            st.m_winObject[r][k] = inside ? st.m_object[row][col] : 0;
            st.m_winMask[r][k] = inside ? st.m_mask[row][col] : 0;
        }
    }
}

void PollFrame(ProcessorState& st, EngineHost& host)
{
    ClearBuffer(st, host);
    const int rows = UsedSize(st.m_nFrameRows, kMaxFrame);
    const int cols = UsedSize(st.m_nFrameCols, kMaxFrame);
    auto& a = st.m_mediumA;

    for (int i = 0; i < rows; ++i) {
        a[i][0].inLeft = 1;
        for (int j = 0; j < cols; ++j) {
            a[i][j].outRight = a[i][j].bit;
            // At the last j this writes one column past the used frame, where the window test at k
            // = cols - 1 reads its right element.
            a[i][j + 1].inLeft = a[i][j].outRight;
        }
    }

    // inLeft holds the bit one column to the left, so column k tests bits k - 1 and k. With i = 0,
    // k = 1 the window lies on rows and columns 0 and 1, and its hit goes to [1][1].
    for (int k = 1; k < cols; ++k) {
        for (int i = 0; i < rows; ++i) {
            for (int r = 0; r < 2; ++r) {
                Byte flag = 1;
                for (int c = 0; c < 2; ++c) {
                    if (flag == 1)
                        flag = ElementMatch(a[i + r][k + c].inLeft, st.m_winObject[r][c], st.m_winMask[r][c]) ? 1 : 0;
                }
                a[i + r][k].outBottom = flag;
                a[i + r + 1][k].inTop = a[i + r][k].outBottom;
            }
            // Here outBottom is the flag of the lower window row and inTop that of the upper; the
            // next i overwrites both, so the hit is taken now.
            const Byte hit = a[i + 1][k].outBottom != 0 && a[i + 1][k].inTop != 0 ? 1 : 0;
            a[i + 1][k].result = hit;
            st.m_buffer[i + 1][k] = hit;
        }
    }
}

void FeedRowMedium(ProcessorState& st, int phase)
{
    const int rows = UsedSize(st.m_nFrameRows, kMaxFrame);
    const int cols = UsedSize(st.m_nFrameCols, kMaxFrame);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            TriggerElement& t = st.m_trigB[i][j];
            TriggerStep(t, st.m_buffer[i][j]);
            if (phase != 1)
                continue;
            LinkElement& link = st.m_linkB[i][j];
            // The trigger two columns left has already been stepped in this pass, but the second
            // step keeps the first input in q1. A first window with its hit in column 1 and a
            // second with its hit in column 3 thus give a result in column 3.
            link.chainIn = j <= 1 ? 0 : st.m_trigB[i][j - 2].q1;
            link.chainOut = t.q1;
            link.result = t.q2 != 0 && link.chainIn != 0 ? 1 : 0;
            st.m_mediumA[i][j].result = link.result;
            st.m_buffer[i][j] = link.result;
        }
    }
}

void FeedColumnMedium(ProcessorState& st, int phase)
{
    const int rows = UsedSize(st.m_nFrameRows, kMaxFrame);
    const int cols = UsedSize(st.m_nFrameCols, kMaxFrame);
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) {
            TriggerElement& t = st.m_trigC[i][j];
            TriggerStep(t, st.m_buffer[i][j]);
            if (phase != 1)
                continue;
            LinkElement& link = st.m_linkC[i][j];
            // The same join two rows up: row results at rows 1 and 3 of one column give a mark at
            // row 3.
            link.chainIn = i <= 1 ? 0 : st.m_trigC[i - 2][j].q1;
            link.chainOut = t.q1;
            link.result = t.q2 != 0 && link.chainIn != 0 ? 1 : 0;
            st.m_buffer[i][j] = link.result;
        }
    }
}

// Readies medium B for another pair of windows. A trigger left in state 2 would take the next
// first input as a second one, putting a 1 in q2 with q1 at 0. Medium C keeps the row results fed
// so far.
void SetMediumB(ProcessorState& st)
{
    const int rows = UsedSize(st.m_nFrameRows, kMaxFrame);
    const int cols = UsedSize(st.m_nFrameCols, kMaxFrame);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            st.m_linkB[i][j] = LinkElement{};
            st.m_trigB[i][j] = TriggerElement{0, 1, 0, 0};
        }
    }
}

void RunParallel(ProcessorState& st, EngineHost& host) { RunParallel(st, host, LiteralOperations()); }

void RunParallel(ProcessorState& st, EngineHost& host, StepOperations& ops)
{
    RunParallelSteps(st, host, ops, nullptr);
    host.RequestRepaint();
}

int RunSequential(ProcessorState& st, EngineHost& host)
{
    WaitCursor wait(host);
    const int rows = UsedSize(st.m_nFrameRows, kMaxFrame);
    const int cols = UsedSize(st.m_nFrameCols, kMaxFrame);
    const int R = UsedSize(st.m_nObjRows, kObjectStore);
    const int C = UsedSize(st.m_nObjCols, kObjectStore);
    // An empty object would mark the position before its own corner, outside
    // the buffer; it occurs nowhere.
    if (R == 0 || C == 0)
        return 1;
    for (int x = 0; x <= cols - C; ++x) {
        for (int y = 0; y <= rows - R; ++y) {
            int ok = 1;
            for (int k = 0; k < C; ++k)
                for (int r = 0; r < R; ++r)
                    if (st.m_mediumA[y + r][x + k].bit != st.m_object[r][k] && st.m_mask[r][k] == 0)
                        ok = 0;
            // Marks are only added, so old ones must be cleared beforehand, as InitMedia does. A
            // 6x4 object found at row 50, column 60 is marked at [55][63].
            if (ok == 1)
                st.m_buffer[y + R - 1][x + C - 1] = 1;
        }
    }
    return 1;
}

// Returns 0 when the sizes fit. Both tests run, and the later one wins: a 4x4 object with a 4x3
// mask shows two messages and returns 2. Sizes must be even because the windows are 2x2.
int CheckSizes(ProcessorControls st, EngineHost& host)
{
    int result = 0;
    const int R = st.m_nObjRows;
    const int C = st.m_nObjCols;
    if (R != st.m_nMaskRows || C != st.m_nMaskCols) {
        host.ShowMessage(kMaskMismatchMessage);
        DisableRunCommands(st);
        host.RequestRepaint();
        result = 1;
    }
    if (R % 2 != 0 || st.m_nMaskRows % 2 != 0 || C % 2 != 0 || st.m_nMaskCols % 2 != 0) {
        host.ShowMessage(kOddSizeMessage);
        DisableRunCommands(st);
        host.RequestRepaint();
        result = 2;
    }
    return result;
}

}  // namespace morvek2
