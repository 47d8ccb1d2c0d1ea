#pragma once
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

class StepOperations;

// The literal single-object operations. They are the reference the fast
// engine is checked against field by field, so they keep their loop order:
// the values left in outBottom and inTop after a poll depend on it.

// Trigger transition on input a; any other input or state leaves it as it is.
void TriggerStep(TriggerElement& t, Byte a);

// Copies window (s, u) of the object and the mask: rows 2u, 2u+1, columns 2s, 2s+1.
void TakeWindow(ProcessorState& st, int s, int u);

// "Опрос кадра на Asu": every position of medium A matches the current window
// at once; the buffer marks the bottom-right position of each matching block.
void PollFrame(ProcessorState& st, EngineHost& host);

// Feeds the buffer into medium B (rows) or C (columns); phase 0 or 1.
void FeedRowMedium(ProcessorState& st, int phase);
void FeedColumnMedium(ProcessorState& st, int phase);

// "Уст.В": medium B back to empty triggers and zero links.
void SetMediumB(ProcessorState& st);

// The fifteen steps without stops; the result is in m_buffer.
void RunParallel(ProcessorState& st, EngineHost& host);
void RunParallel(ProcessorState& st, EngineHost& host, StepOperations& ops);

// Direct comparison at every position; always returns 1.
int RunSequential(ProcessorState& st, EngineHost& host);

// 0 when a run may start; 1 for a mask that does not fit the object, 2 for odd
// sizes (the later check wins). Shows the messages and disables the commands.
int CheckSizes(ProcessorControls st, EngineHost& host);

inline constexpr const char* kMaskMismatchMessage =
    "Размер маски не соответствует размеру объекта.\nЗапуск алгоритма невозможен";
inline constexpr const char* kOddSizeMessage = "Размеры маски или объекта НЕЧЕТНЫЕ!\nЗапуск алгоритма невозможен.";

}  // namespace morvek2
