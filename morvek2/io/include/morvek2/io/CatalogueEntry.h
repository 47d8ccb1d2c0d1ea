#pragma once
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// Catalogue object k into the object and the mask as the multi-object run
// loads it: a bitmap or a text object, as the catalogue's file type says.
// False when k is not one of its objects or the file could not be read (the
// reader has shown its message).
bool LoadCatalogueEntry(ProcessorControls st, EngineHost& host, const ObjectCatalogue& catalogue, int k);

}  // namespace morvek2
