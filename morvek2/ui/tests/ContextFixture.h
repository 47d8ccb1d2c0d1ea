#pragma once
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "MorvekContext.h"

namespace morvek2::test {

// Records what the commands ask of their view.
using UiRecordingHost = RecordingHost;

// A view's worth of state without the view: the processor, the fast engine,
// the catalogue and canvases for a 1280 x 1024 screen, created as the view
// creates them.
struct ContextFixture {
    std::unique_ptr<ProcessorState> state = ProcessorState::Create();
    FastEngine engine{*state};
    ObjectCatalogue catalogue;
    ViewCanvases canvases{QSize(1280, 1024)};
    UiRecordingHost host;
    int scrollUpdates = 0;
    MorvekContext ctx{*state, engine, catalogue, canvases, host, [this] { engine.WriteBack(); },
                      [this] { ++scrollUpdates; }, nullptr};

    ContextFixture() { canvases.Create(*state); }
};

}  // namespace morvek2::test
