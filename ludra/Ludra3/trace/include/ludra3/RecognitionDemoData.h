#pragma once

#include <cstdint>
#include <vector>

#include "tovel3/RecognitionMedium.h"

namespace ludra3 {

// The frame and the etalon the recognition demonstration searches: an R x C
// frame of bits and an n x m etalon of 0, 1 and any-value cells, rows and
// columns counted from 1, the etalon never larger than the frame.
class RecognitionDemoData {
public:
    static constexpr int kMaxFrameRows = 10;
    static constexpr int kMaxFrameCols = 12;
    static constexpr int kMaxEtalonSide = 4;

    // The introduction's 3 x 3 etalon in a 6 x 8 frame: any-value cells,
    // occurrences at the right edge and in the corner, two that overlap, and one
    // place where the chain runs two rows and breaks.
    static RecognitionDemoData StartExample();
    // Random data of the given sizes (kept within bounds); about a quarter of the
    // etalon cells are any value, and the etalon is copied once into the frame so
    // that the search has something to find.
    static RecognitionDemoData Random(int frameRows, int frameCols, int etalonRows, int etalonCols, std::uint32_t seed);

    int FrameRows() const { return m_nFrameRows; }
    int FrameCols() const { return m_nFrameCols; }
    int EtalonRows() const { return m_nEtalonRows; }
    int EtalonCols() const { return m_nEtalonCols; }
    int FrameBit(int row, int col) const;
    tovel3::EtalonState Etalon(int row, int col) const;

    // A click on a frame cell flips its bit; on an etalon cell it goes 0 -> 1 -> any -> 0.
    void ToggleFrame(int row, int col);
    void CycleEtalon(int row, int col);

    void LoadInto(tovel3::CRecognitionMedium& medium) const;

private:
    RecognitionDemoData(int frameRows, int frameCols, int etalonRows, int etalonCols);

    int m_nFrameRows;
    int m_nFrameCols;
    int m_nEtalonRows;
    int m_nEtalonCols;
    std::vector<std::int8_t> m_frame;
    std::vector<tovel3::EtalonState> m_etalon;
};

}  // namespace ludra3
