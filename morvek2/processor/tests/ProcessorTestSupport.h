#pragma once
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "morvek2/engine/ProcessorState.h"
#include "morvek2/processor/Processor.h"

namespace morvek2::test {

// First difference in the named arrays over rows x cols elements from the
// top-left corner (give the used frame plus its margin); empty when they agree.
inline std::string ArrayDifference(const ProcessorState& expected, const ProcessorState& seen, StateArrays arrays,
                                   int rows, int cols)
{
    std::ostringstream os;
    auto cmp = [&](const char* name, const auto& x, const auto& y) {
        constexpr std::size_t size = sizeof x[0][0];
        for (int i = 0; i < rows; ++i) {
            if (std::memcmp(&x[i][0], &y[i][0], size * static_cast<std::size_t>(cols)) == 0)
                continue;
            for (int j = 0; j < cols; ++j) {
                const Byte* p = reinterpret_cast<const Byte*>(&x[i][j]);
                const Byte* q = reinterpret_cast<const Byte*>(&y[i][j]);
                for (std::size_t f = 0; f < size; ++f)
                    if (p[f] != q[f]) {
                        os << name << "(" << i << ", " << j << ") field " << f << ": expected " << int(p[f])
                           << ", seen " << int(q[f]);
                        return true;
                    }
            }
        }
        return false;
    };
    if (Contains(arrays, StateArrays::Buffer) && cmp("buffer", expected.m_buffer, seen.m_buffer))
        return os.str();
    if (Contains(arrays, StateArrays::MediumA) && cmp("mediumA", expected.m_mediumA, seen.m_mediumA))
        return os.str();
    if (Contains(arrays, StateArrays::MediumB) &&
        (cmp("trigB", expected.m_trigB, seen.m_trigB) || cmp("linkB", expected.m_linkB, seen.m_linkB)))
        return os.str();
    if (Contains(arrays, StateArrays::MediumC) &&
        (cmp("trigC", expected.m_trigC, seen.m_trigC) || cmp("linkC", expected.m_linkC, seen.m_linkC)))
        return os.str();
    return {};
}

// A random frame of rows x cols with the given share of ones, and an object
// and mask of R x C; the same seed gives the same data.
inline void LoadRandom(ProcessorState& st, int rows, int cols, int R, int C, int onePct, int maskPct, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pct(0, 99);
    st.m_nFrameRows = rows;
    st.m_nFrameCols = cols;
    st.m_bFrameLoaded = 1;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            st.m_frame[i][j] = pct(rng) < onePct ? 1 : 0;
    st.m_nObjRows = st.m_nMaskRows = R;
    st.m_nObjCols = st.m_nMaskCols = C;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            st.m_object[r][c] = pct(rng) < onePct ? 1 : 0;
            st.m_mask[r][c] = pct(rng) < maskPct ? 1 : 0;
        }
    // One copy planted, so that runs mark something.
    if (R <= rows && C <= cols)
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c)
                st.m_frame[rows - R + r][cols - C + c] = st.m_object[r][c];
}

}  // namespace morvek2::test
