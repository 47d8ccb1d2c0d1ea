#include "morvek2/fastengine/MultiObject.h"

#include <algorithm>

namespace morvek2 {

void RecognizeCatalogue(FastEngine& engine, ProcessorState& st, EngineHost& host, int count,
                        const CatalogueLoader& load)
{
    count = std::clamp(count, 0, kMaxObjects);
    for (int k = 0; k < count; ++k) {
        engine.InitMedia(host);
        {
            WaitCursor wait(host);
            if (!load(k))
                continue;
            if (st.m_nMultiVariant == 0)
                engine.RunParallel(host);
            else if (st.m_nMultiVariant == 1)
                engine.RunSequential(host);
        }
        engine.CollectMarks(st.m_recognized[k], kMaxLocalizations);
        host.RequestRepaint();
    }
    engine.WriteBack();
}

}  // namespace morvek2
