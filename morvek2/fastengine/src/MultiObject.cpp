/*
 * Searches one frame for each catalogue object in turn: initialise the media, load the object, run
 * the engine, then store the marks under that object's index before the next initialisation.
 */
#include "morvek2/fastengine/MultiObject.h"

#include <algorithm>

namespace morvek2 {

bool RecognizeObject(FastEngine& engine, ProcessorState& st, EngineHost& host, int k, const CatalogueLoader& load)
{
    WaitCursor wait(host);
    // On a failed load nothing runs, and RecognizeCatalogue skips collecting for k and goes on.
    if (!load(k))
        return false;
    if (st.m_nMultiVariant == 0)
        engine.RunParallel(host);
    else if (st.m_nMultiVariant == 1)
        engine.RunSequential(host);
    // True says that the object loaded, not that any mark was found.
    return true;
}

void CollectLocalizations(const FastEngine& engine, ProcessorState& st, EngineHost& host, int k)
{
    engine.CollectMarks(st.m_recognized[k], kMaxLocalizations);
    host.RequestRepaint();
}

void RecognizeCatalogue(FastEngine& engine, ProcessorState& st, EngineHost& host, int count,
                        const CatalogueLoader& load)
{
    // A negative count becomes 0, so not even InitMedia is called.
    count = std::clamp(count, 0, kMaxObjects);
    for (int k = 0; k < count; ++k) {
        // The loader changes the object and the mask only: the frame is packed once.
        if (k == 0)
            engine.InitMedia(host);
        else
            engine.InitMediaSameFrame(host);
        if (RecognizeObject(engine, st, host, k, load))
            CollectLocalizations(engine, st, host, k);
    }
}

}  // namespace morvek2
