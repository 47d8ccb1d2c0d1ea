#pragma once
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2::test {

struct Case {
    int rows, cols;  // frame
    int R, C;        // object and mask
    int onePct;      // frame and object density of ones
    int maskPct;     // share of don't-care elements
    int plants;      // copies of the object planted in the frame
};

inline std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.rows << "x" << c.cols << " object " << c.R << "x" << c.C << " ones " << c.onePct << "% mask "
              << c.maskPct << "% plants " << c.plants;
}

// Fills frame, object and mask of st for the case; the same seed gives the
// same data, so two states can be loaded alike.
inline void LoadCase(ProcessorState& st, const Case& c, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pct(0, 99);
    st.m_nFrameRows = c.rows;
    st.m_nFrameCols = c.cols;
    st.m_nObjRows = st.m_nMaskRows = c.R;
    st.m_nObjCols = st.m_nMaskCols = c.C;
    for (int i = 0; i < c.rows; ++i)
        for (int j = 0; j < c.cols; ++j)
            st.m_frame[i][j] = pct(rng) < c.onePct ? 1 : 0;
    for (int r = 0; r < c.R && r < kObjectStore; ++r) {
        for (int k = 0; k < c.C && k < kObjectStore; ++k) {
            st.m_object[r][k] = pct(rng) < c.onePct ? 1 : 0;
            st.m_mask[r][k] = pct(rng) < c.maskPct ? 1 : 0;
        }
    }
    for (int p = 0; p < c.plants && c.R <= c.rows && c.C <= c.cols; ++p) {
        const int top = std::uniform_int_distribution<int>(0, c.rows - c.R)(rng);
        const int left = std::uniform_int_distribution<int>(0, c.cols - c.C)(rng);
        for (int r = 0; r < c.R; ++r)
            for (int k = 0; k < c.C; ++k)
                st.m_frame[top + r][left + k] = st.m_object[r][k];
    }
}

// First difference between two states over every array a run can write,
// margins included; empty when they agree.
inline std::string FirstDifference(const ProcessorState& a, const ProcessorState& b)
{
    std::ostringstream os;
    auto cmp = [&](const char* name, const auto& x, const auto& y, int fields) -> bool {
        const Byte* p = reinterpret_cast<const Byte*>(x);
        const Byte* q = reinterpret_cast<const Byte*>(y);
        const size_t n = sizeof x;
        if (std::memcmp(p, q, n) == 0)
            return false;
        for (size_t k = 0; k < n; ++k) {
            if (p[k] != q[k]) {
                const size_t e = k / fields;
                os << name << "(" << e / kFrameStore << ", " << e % kFrameStore << ") field " << k % fields << ": "
                   << int(p[k]) << " vs " << int(q[k]);
                return true;
            }
        }
        return false;
    };
    if (cmp("buffer", a.m_buffer, b.m_buffer, 1) || cmp("mediumA", a.m_mediumA, b.m_mediumA, 6) ||
        cmp("trigB", a.m_trigB, b.m_trigB, 4) || cmp("linkB", a.m_linkB, b.m_linkB, 4) ||
        cmp("trigC", a.m_trigC, b.m_trigC, 4) || cmp("linkC", a.m_linkC, b.m_linkC, 4))
        return os.str();
    if (std::memcmp(a.m_winObject, b.m_winObject, sizeof a.m_winObject) != 0 ||
        std::memcmp(a.m_winMask, b.m_winMask, sizeof a.m_winMask) != 0)
        return "windows differ";
    return {};
}

}  // namespace morvek2::test
