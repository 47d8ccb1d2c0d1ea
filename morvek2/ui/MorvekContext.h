#pragma once
#include <functional>

#include "ViewCanvases.h"
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/processor/Processor.h"

class QWidget;

namespace morvek2 {

// What the view's commands work on. The view owns every piece; command
// functions outside the view take this instead of the view itself.
struct MorvekContext {
    // The state and its runs: arrays are read through Observe, changed
    // through Change, the rest through Controls.
    Processor& processor;
    ObjectCatalogue& catalogue;
    ViewCanvases& canvases;
    EngineHost& host;  // messages (application title), repaint, wait cursor
    // The view recomputes its scrolling size from the state.
    std::function<void()> updateScrollRange;
    QWidget* dialogParent = nullptr;
};

}  // namespace morvek2
