#pragma once
#include <filesystem>
#include <string>

#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/Utf8Path.h"

namespace morvek2 {

// One object of multi-object work. File and folder as the system names them (its
// bytes on POSIX, UTF-8 on Windows); the name is UTF-8 text.
struct ObjectEntry {
    std::string strFile;     // file name with extension, no folder
    std::string strFolder;   // folder without the closing separator
    std::string strName;     // display name, at most 25 characters
    int nLocalizations = 0;  // 1..5 once chosen in the organizer
    Localization ptLocalization[kMaxLocalizations] = {};
};

inline constexpr int kTextObjects = 0;
inline constexpr int kBitmapObjects = 1;

// The objects chosen in the organizer; entries 0 .. nObjects - 1 are valid.
struct ObjectCatalogue {
    ObjectEntry entries[kMaxObjects];
    int nObjects = 0;
    Byte nFileType = kTextObjects;
    bool bPlacementsSet = false;
};

// Folder, the platform's separator, file.
inline std::filesystem::path CataloguePath(const std::string& folder, const std::string& file)
{
    return PathFromUtf8(folder) / PathFromUtf8(file);
}
inline std::filesystem::path CataloguePath(const ObjectEntry& entry)
{
    return CataloguePath(entry.strFolder, entry.strFile);
}

}  // namespace morvek2
