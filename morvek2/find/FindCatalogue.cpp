/*
 * Runs the multi-object recognition over the objects of a list, one catalogue's worth at a time,
 * and gathers each object's name, path and localizations. The list is read and the asked count
 * checked first, so those refusals come before any batch. Each batch fills the catalogue, clears
 * the recognized coordinates, lets the processor load objects through a callback, and copies the
 * coordinates out before the next batch reuses the same slots. The frame must already be in the
 * processor.
 */
#include "FindCatalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "FindTool.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/CatalogueEntry.h"
#include "morvek2/io/ListFiles.h"

namespace morvek2 {

namespace {

bool EndsWithBmp(const std::string& file)
{
    // The size is unsigned, so size() - 4 would wrap round for a shorter name.
    if (file.size() < 4)
        return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".bmp";
}

Byte FileType(const std::filesystem::path& list, const std::vector<KnownObject>& known)
{
    const std::filesystem::path name = list.filename();
    if (name == ListFileName(kBitmapObjects))
        return kBitmapObjects;
    if (name == ListFileName(kTextObjects))
        return kTextObjects;
    // all_of is true of an empty range; without the first test an empty list under another name
    // would count as bitmaps.
    const bool bitmaps = !known.empty() && std::all_of(known.begin(), known.end(),
                                                       [](const KnownObject& k) { return EndsWithBmp(k.strFile); });
    return bitmaps ? kBitmapObjects : kTextObjects;
}

// The organizer's default name: the file name without its extension's four characters.
std::string DefaultName(const std::string& file) { return file.substr(0, file.size() > 4 ? file.size() - 4 : 0); }

}  // namespace

int FindCatalogue(Processor& processor, const CatalogueRequest& request, FindHost& host, std::ostream& err,
                  std::vector<ObjectFound>& found)
{
    std::vector<KnownObject> known;
    bool cut = false;
    const std::string listName = Utf8FromPath(request.list);
    if (!ReadListFile(request.list, known, &cut)) {
        FindMessage(err, listName, kCannotOpenListMessage);
        return kFindRefused;
    }
    // As the organizer does: the student is told, and the first ones are used.
    if (cut)
        FindMessage(err, listName, kListCutMessage);
    const int listed = static_cast<int>(known.size());
    if (request.objects > listed) {
        FindMessage(err, listName,
                    "объектов в списке: " + std::to_string(listed) + ", а не " + std::to_string(request.objects));
        return kFindRefused;
    }
    const int count = request.objects > 0 ? request.objects : listed;

    ProcessorControls st = processor.Controls();
    st.m_nMultiVariant = request.sequential ? 1 : 0;
    ObjectCatalogue catalogue;
    catalogue.nFileType = FileType(request.list, known);
    // With 45 objects and a catalogue of 20 the batches hold 20, 20 and 5.
    for (int first = 0; first < count; first += kMaxObjects) {
        catalogue.nObjects = std::min(count - first, kMaxObjects);
        for (int k = 0; k < catalogue.nObjects; ++k) {
            const KnownObject& entry = known[static_cast<std::size_t>(first + k)];
            catalogue.entries[k].strFile = entry.strFile;
            catalogue.entries[k].strFolder = entry.strFolder;
            catalogue.entries[k].strName = DefaultName(entry.strFile);
        }
        // An x of -1 is what the copy below takes for an unused place. The slots are shared by all
        // batches, so they are emptied before each one.
        for (auto& slot : st.m_recognized)
            for (Localization& p : slot)
                p = {-1, -1};
        bool unreadable = false;
        // The flag carries a failed load out of the callback. About comes before the load, so that
        // a message from it names this object.
        processor.RecognizeCatalogue(host, catalogue.nObjects, [&](int k) {
            host.About(Utf8FromPath(CataloguePath(catalogue.entries[k])));
            const bool ok = LoadCatalogueEntry(st, host, catalogue, k);
            unreadable = unreadable || !ok;
            return ok;
        });
        // Objects of earlier batches may already be in found, so the caller must look at the
        // status before using it.
        if (unreadable)
            return kFindRefused;
        for (int k = 0; k < catalogue.nObjects; ++k) {
            ObjectFound object{catalogue.entries[k].strName, Utf8FromPath(CataloguePath(catalogue.entries[k])), {}};
            for (const Localization& p : st.m_recognized[k])
                if (p.x != -1)
                    object.localizations.push_back(p);
            found.push_back(std::move(object));
        }
    }
    return kFindDone;
}

}  // namespace morvek2
