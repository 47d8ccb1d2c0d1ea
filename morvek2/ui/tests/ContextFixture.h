#pragma once
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "MorvekContext.h"

namespace morvek2::test {

// Records what the commands ask of their view.
using UiRecordingHost = RecordingHost;

// A view's worth of state without the view: the processor, the catalogue and
// canvases for a 1280 x 1024 screen, created as the view creates them.
struct ContextFixture {
    NullStepHost stepHost;
    Processor processor{stepHost};
    // For setting cases up, arrays included: through Change, as the engine
    // follows the state from the start; arrays a run wrote are read through
    // processor.
    ProcessorState* state = &processor.Change();
    ObjectCatalogue catalogue;
    ViewCanvases canvases{QSize(1280, 1024)};
    UiRecordingHost host;
    int scrollUpdates = 0;
    MorvekContext ctx{processor, catalogue, canvases, host, [this] { ++scrollUpdates; }, nullptr};

    ContextFixture() { canvases.Create(*state); }
};

}  // namespace morvek2::test
