#pragma once
#include <random>
#include <vector>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2::bench {

inline constexpr int kFrameSide = 1000;

// A random 1000 x 1000 frame with a random side x side object planted five
// times and a mask with about a quarter of don't-care elements; the same seed
// gives the same data.
inline void LoadRandom(ProcessorState& st, int side, unsigned seed)
{
    std::mt19937 rng(seed);
    st.m_nFrameRows = st.m_nFrameCols = kFrameSide;
    st.m_nObjRows = st.m_nObjCols = st.m_nMaskRows = st.m_nMaskCols = side;
    st.m_bFrameLoaded = 1;
    for (int i = 0; i < kFrameSide; ++i)
        for (int j = 0; j < kFrameSide; ++j)
            st.m_frame[i][j] = rng() & 1;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k) {
            st.m_object[r][k] = rng() & 1;
            st.m_mask[r][k] = rng() % 4 == 0 ? 1 : 0;
        }
    for (int p = 0; p < 5; ++p) {
        const int top = static_cast<int>(rng() % (kFrameSide - side + 1));
        const int left = static_cast<int>(rng() % (kFrameSide - side + 1));
        for (int r = 0; r < side; ++r)
            for (int k = 0; k < side; ++k)
                st.m_frame[top + r][left + k] = st.m_object[r][k];
    }
}

// `count` random side x side objects, each drawn five times on a 40-element
// grid of an empty frame, as a catalogue's objects are searched for.
inline std::vector<std::vector<Byte>> PlantObjectsOnAGrid(ProcessorState& st, int count, int side, std::mt19937& rng)
{
    std::vector<std::vector<Byte>> objects(count, std::vector<Byte>(side * side));
    st.m_nFrameRows = st.m_nFrameCols = kFrameSide;
    st.m_bFrameLoaded = 1;
    for (int i = 0; i < kFrameSide; ++i)
        for (int j = 0; j < kFrameSide; ++j)
            st.m_frame[i][j] = 0;
    for (auto& obj : objects) {
        for (Byte& b : obj)
            b = rng() & 1;
        for (int p = 0; p < 5; ++p) {
            const int top = 40 * static_cast<int>(rng() % 24);
            const int left = 40 * static_cast<int>(rng() % 24);
            for (int r = 0; r < side; ++r)
                for (int k = 0; k < side; ++k)
                    st.m_frame[top + r][left + k] = obj[r * side + k];
        }
    }
    return objects;
}

}  // namespace morvek2::bench
