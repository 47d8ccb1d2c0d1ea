#pragma once
#include <functional>

#include "ViewCanvases.h"
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/fastengine/FastEngine.h"

class QWidget;

namespace morvek2 {

// What the view's commands work on. The view owns every piece; command
// functions outside the view take this instead of the view itself.
struct MorvekContext {
    ProcessorState& st;
    FastEngine& engine;
    ObjectCatalogue& catalogue;
    ViewCanvases& canvases;
    EngineHost& host;  // messages (application title), repaint, wait cursor
    // Puts the engine's state into the element arrays before anything reads or
    // changes them (a display, a loader, frame generation). Does nothing while
    // a stepping worker owns the state.
    std::function<void()> makeObservable;
    // The view recomputes its scrolling size from the state.
    std::function<void()> updateScrollRange;
    QWidget* dialogParent = nullptr;
};

}  // namespace morvek2
