#pragma once
#include <functional>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/fastengine/FastEngine.h"

namespace morvek2 {

// Puts catalogue object k into the object and the mask, and changes nothing
// else (the frame is read once for the whole catalogue); false when it could
// not be read (the reader has shown its message).
using CatalogueLoader = std::function<bool(int k)>;

// Loads catalogue object k and runs RunParallel or RunSequential on it as
// m_nMultiVariant says, under the wait cursor. False when it could not be read.
bool RecognizeObject(FastEngine& engine, ProcessorState& st, EngineHost& host, int k, const CatalogueLoader& load);
// The first five buffer marks in row-major order into m_recognized[k], then a
// repaint request; the buffer is read from the engine, so nothing is written back.
void CollectLocalizations(const FastEngine& engine, ProcessorState& st, EngineHost& host, int k);

// The loop of the multi-object run over objects 0 .. count - 1: InitMedia,
// the object loaded, RunParallel or RunSequential as m_nMultiVariant says,
// and its first marks (row-major, at most five) copied into m_recognized[k].
// Nothing is written back: the media and the buffer of the last object reach
// the arrays when someone reads them (Processor). An object that cannot be read keeps its
// localizations unset instead of repeating the previous object's.
void RecognizeCatalogue(FastEngine& engine, ProcessorState& st, EngineHost& host, int count,
                        const CatalogueLoader& load);

}  // namespace morvek2
