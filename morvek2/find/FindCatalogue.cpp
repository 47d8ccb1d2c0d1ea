/*
 * Reads a list file, recognizes its objects in batches of at most kMaxObjects, and appends one
 * result per object to the caller's vector in list order. Each batch reuses the same catalogue and
 * the same result slots in the processor state, so results are copied out before the next batch
 * begins. A return of 2 means the list or an entry could not be used, and 0 means every batch
 * finished.
 */
#include "FindCatalogue.h"

#include <algorithm>
#include <cctype>

#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/fastengine/MultiObject.h"
#include "morvek2/io/CatalogueEntry.h"
#include "morvek2/io/ListFiles.h"

namespace morvek2 {

namespace {

bool EndsWithBmp(const std::string& file)
{
    if (file.size() < 4)
        return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".bmp";
}

// The two standard list names decide the type outright. Under another name the entries decide:
// a.bmp and B.BMP give bitmaps, while adding c.txt makes the whole list text. The empty check is
// needed because all_of is true for an empty list, which counts as text.
Byte FileType(const std::filesystem::path& list, const std::vector<KnownObject>& known)
{
    const std::filesystem::path name = list.filename();
    if (name == ListFileName(kBitmapObjects))
        return kBitmapObjects;
    if (name == ListFileName(kTextObjects))
        return kTextObjects;
    const bool bitmaps = !known.empty() && std::all_of(known.begin(), known.end(),
                                                       [](const KnownObject& k) { return EndsWithBmp(k.strFile); });
    return bitmaps ? kBitmapObjects : kTextObjects;
}

// The organizer's default name: the file name without its extension's four characters.
std::string DefaultName(const std::string& file) { return file.substr(0, file.size() > 4 ? file.size() - 4 : 0); }

}  // namespace

int FindCatalogue(ProcessorState& st, const CatalogueRequest& request, EngineHost& host, std::ostream& err,
                  std::vector<ObjectFound>& found)
{
    std::vector<KnownObject> known;
    if (!ReadListFile(request.list, known)) {
        err << "morvek2-find: " << Utf8FromPath(request.list) << ": " << kCannotOpenListMessage << '\n';
        return 2;
    }
    const int listed = static_cast<int>(known.size());
    if (request.objects > listed) {
        err << "morvek2-find: " << Utf8FromPath(request.list) << " names " << listed << " objects, not "
            << request.objects << '\n';
        return 2;
    }
    // A request of zero or less means the whole list.
    const int count = request.objects > 0 ? request.objects : listed;

    FastEngine engine(st);
    st.m_nMultiVariant = request.sequential ? 1 : 0;
    ObjectCatalogue catalogue;
    catalogue.nFileType = FileType(request.list, known);
    // With a limit of 4, for example, 10 objects would run as 4, 4 and 2.
    for (int first = 0; first < count; first += kMaxObjects) {
        catalogue.nObjects = std::min(count - first, kMaxObjects);
        for (int k = 0; k < catalogue.nObjects; ++k) {
            const KnownObject& entry = known[static_cast<std::size_t>(first + k)];
            catalogue.entries[k].strFile = entry.strFile;
            catalogue.entries[k].strFolder = entry.strFolder;
            catalogue.entries[k].strName = DefaultName(entry.strFile);
        }
        // Marks each place as not found, so that a position left by an earlier batch or run is not
        // reported for this one.
        for (auto& slot : st.m_recognized)
            for (Localization& p : slot)
                p = {-1, -1};
        // Remembers a failed load even if later entries load well.
        bool unreadable = false;
        RecognizeCatalogue(engine, st, host, catalogue.nObjects, [&](int k) {
            const bool ok = LoadCatalogueEntry(st, host, catalogue, k);
            unreadable = unreadable || !ok;
            return ok;
        });
        // This batch adds nothing to found, but results of earlier batches stay there.
        if (unreadable)
            return 2;
        for (int k = 0; k < catalogue.nObjects; ++k) {
            ObjectFound object{catalogue.entries[k].strName, Utf8FromPath(CataloguePath(catalogue.entries[k])), {}};
            // An object with no position found is still reported, with an empty list.
            for (const Localization& p : st.m_recognized[k])
                if (p.x != -1)
                    object.localizations.push_back(p);
            found.push_back(std::move(object));
        }
    }
    return 0;
}

}  // namespace morvek2
