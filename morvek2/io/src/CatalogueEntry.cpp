/*
 * Loads one catalogue entry into the controls, as bitmap or matrix text by the catalogue's single
 * file type.
 */
#include "morvek2/io/CatalogueEntry.h"

#include "morvek2/engine/Utf8Path.h"

#include "morvek2/io/Dib.h"
#include "morvek2/io/MatrixFiles.h"

namespace morvek2 {

bool LoadCatalogueEntry(ProcessorControls st, EngineHost& host, const ObjectCatalogue& catalogue, int k)
{
    // Checked before k indexes entries; a refused k leaves object and mask unchanged.
    if (k < 0 || k >= catalogue.nObjects || k >= kMaxObjects)
        return false;
    const ObjectEntry& entry = catalogue.entries[k];
    if (catalogue.nFileType == kBitmapObjects)
        return LoadCatalogueBitmap(st, host, PathFromUtf8(entry.strFolder), PathFromUtf8(entry.strFile));
    // Any type except kBitmapObjects is read as text.
    return LoadCatalogueObject(st, host, PathFromUtf8(entry.strFolder), PathFromUtf8(entry.strFile));
}

}  // namespace morvek2
