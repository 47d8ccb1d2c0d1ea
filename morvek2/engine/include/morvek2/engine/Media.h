#pragma once
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// Prepares the media for a run over the used frame: triggers empty, links,
// medium A and the buffer zero, bit := frame when a frame is loaded.
void InitMedia(ProcessorState& st, EngineHost& host);
// As InitMedia, but medium A holds no frame (bit := 0).
void ClearMedia(ProcessorState& st, EngineHost& host);
// Zeroes the buffer over the used frame plus its two-wide margin, then asks
// for a repaint.
void ClearBuffer(ProcessorState& st, EngineHost& host);

// The state side of command 32774 "СБРОС"; clearing the canvas is the view's.
void ResetAll(ProcessorState& st, EngineHost& host);

// The five commands a loader enables once frame, object and mask are loaded.
void EnableAlgorithmCommands(ProcessorControls st);
// The five commands a refused size check disables.
void DisableRunCommands(ProcessorControls st);

}  // namespace morvek2
