#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// What one catalogue object was found at: its name, its file and its first
// localizations, as the multi-object run records them.
struct ObjectFound {
    std::string name;
    std::string path;
    std::vector<Localization> localizations;
};

// "x y" per occurrence, or {"occurrences": [{"x": .., "y": ..}, ..]}.
void PrintOccurrences(std::ostream& out, const std::vector<Localization>& found, bool json);
// Per object its name and its localizations "x y", separated by tabs, one
// line each; or {"objects": [{"name": .., "file": .., "localizations": [..]}, ..]}.
void PrintCatalogue(std::ostream& out, const std::vector<ObjectFound>& objects, bool json);

// text as a JSON string, quotes included; bytes from 0x80 on pass as they are.
std::string JsonString(const std::string& text);

}  // namespace morvek2
