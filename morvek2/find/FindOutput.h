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
// line each; or {"objects": [{"name": .., "file": .., "localizations": [..]}, ..]},
// with "name_hex" and "file_hex" after the file of a path that is not UTF-8.
void PrintCatalogue(std::ostream& out, const std::vector<ObjectFound>& objects, bool json);

// text as a JSON string, quotes included: UTF-8 as it is, each byte of
// anything else as U+FFFD, so the output is always valid UTF-8.
std::string JsonString(const std::string& text);
// The bytes of text as lowercase hexadecimal digits, two per byte.
std::string HexBytes(const std::string& text);

}  // namespace morvek2
