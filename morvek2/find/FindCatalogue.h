#pragma once
#include <filesystem>
#include <ostream>
#include <vector>

#include "FindOutput.h"
#include "FindTool.h"
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/processor/Processor.h"

namespace morvek2 {

struct CatalogueRequest {
    std::filesystem::path list;
    int objects = 0;  // the first this many of the list's objects; 0: all of them
    bool sequential = false;
};

// Reads the list file as the organizer does and runs the multi-object
// recognition of its objects on the frame already in processor, twenty at a time
// (the catalogue's size). Objects are bitmaps when the list is the program's
// bitmap list, or names only .bmp files; text objects otherwise. Returns 0
// with one entry per object in found, or 2 after a message on err: a list that
// cannot be read, more objects asked for than it holds, an object that
// cannot be read.
int FindCatalogue(Processor& processor, const CatalogueRequest& request, FindHost& host, std::ostream& err,
                  std::vector<ObjectFound>& found);

}  // namespace morvek2
