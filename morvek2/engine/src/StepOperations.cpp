/*
 * Drives the windowed search through its fifteen steps. The default operations forward to the free
 * functions, while RunParallelSteps fixes their order for whatever engine is passed in and lets an
 * optional gate abandon the run between them. The media must be prepared beforehand, since the
 * steps reset medium B but not medium C.
 */
#include "morvek2/engine/StepOperations.h"

#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"

namespace morvek2 {

// The morvek2:: prefix is required: without it the name would find the member itself and recurse
// without end.
void StepOperations::InitMedia(ProcessorState& st, EngineHost& host) { morvek2::InitMedia(st, host); }
void StepOperations::MakeObservable(ProcessorState&) {}
void StepOperations::ClearBuffer(ProcessorState& st, EngineHost& host) { morvek2::ClearBuffer(st, host); }
void StepOperations::SetMediumB(ProcessorState& st) { morvek2::SetMediumB(st); }
void StepOperations::TakeWindow(ProcessorState& st, int s, int u) { morvek2::TakeWindow(st, s, u); }
void StepOperations::PollFrame(ProcessorState& st, EngineHost& host) { morvek2::PollFrame(st, host); }
void StepOperations::FeedRowMedium(ProcessorState& st, int phase) { morvek2::FeedRowMedium(st, phase); }
void StepOperations::FeedColumnMedium(ProcessorState& st, int phase) { morvek2::FeedColumnMedium(st, phase); }

StepOperations& LiteralOperations()
{
    static StepOperations literal;
    return literal;
}

bool RunParallelSteps(ProcessorState& st, EngineHost& host, StepOperations& ops, StepGate* gate)
{
    int u = 0;
    int s = 0;
    // Captures u and s by reference, so the gate gets their values at the moment of the call.
    auto cp = [gate, &u, &s](int first, int last) {
        if (gate == nullptr)
            return true;
        gate->Counters(u, s);
        return gate->Before(first, last);
    };

    // Step 1.
    const int d = st.m_nObjRows / 2;
    const int c = st.m_nObjCols / 2;
    // 1 while there is no earlier row pair to join with, 2 from the second pair on.
    int w = 1;
    ops.ClearBuffer(st, host);
    if (!cp(1, 1))
        return false;
    u = 0;

    // An object without rows or columns occurs nowhere: the polls would
    // compare whatever the arrays hold.
    if (st.m_nObjRows > 0 && st.m_nObjCols > 0) {
        // A 4x6 object gives d = 2 and c = 3: three polls and two joins for each row pair, then
        // one join of the two pairs.
        do {
            if (!cp(2, 2))
                return false;
            ops.SetMediumB(st);
            s = 0;
            if (!cp(3, 3))
                return false;
            ops.TakeWindow(st, 0, u);
            ops.PollFrame(st, host);
            for (;;) {
                if (!cp(4, 4))
                    return false;
                // Loads the marks so far as the first input of the next join. Phase 0 leaves the
                // buffer alone, so after the last window it still holds the row result.
                ops.FeedRowMedium(st, 0);
                if (!cp(5, 5))
                    return false;
                s = s + 1;
                if (!cp(6, 6))
                    return false;
                if (s >= c)
                    break;
                if (!cp(7, 7))
                    return false;
                ops.TakeWindow(st, s, u);
                ops.PollFrame(st, host);
                if (!cp(8, 9))
                    return false;
                ops.FeedRowMedium(st, 1);
            }
            if (w == 2) {
                if (!cp(11, 12))
                    return false;
                ops.FeedColumnMedium(st, 1);
            }
            if (!cp(10, 10))
                return false;
            // Comes after the join above, because it stores the joined marks as the first input
            // for the next row pair.
            ops.FeedColumnMedium(st, 0);
            if (!cp(13, 13))
                return false;
            u = u + 1;
            w = 2;
            if (!cp(14, 14))
                return false;
        } while (u < d);
    }

    return cp(15, 15);
}

}  // namespace morvek2
