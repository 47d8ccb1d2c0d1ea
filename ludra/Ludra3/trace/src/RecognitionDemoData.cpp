/*
 * Holds the frame and the etalon as two row-by-row arrays behind coordinates counted from 1. The
 * private constructor clamps the sizes, and both factories, StartExample and Random, fill an
 * object made by it. Clicks change single cells through ToggleFrame and CycleEtalon, and LoadInto
 * hands the current state to a medium for searching.
 */
#include "ludra3/RecognitionDemoData.h"

#include <algorithm>
#include <random>

using namespace tovel3;

namespace ludra3 {

namespace {

bool Inside(int row, int col, int rows, int cols) { return row >= 1 && row <= rows && col >= 1 && col <= cols; }

// Turns a position counted from 1 into a row-by-row index: (3, 4) with 8 columns gives 2 * 8 + 3 =
// 19. It checks no bounds, so callers must test Inside first or loop within the sizes.
std::size_t At(int row, int col, int cols) { return static_cast<std::size_t>((row - 1) * cols + (col - 1)); }

}  // namespace

// The frame sizes must be initialised before the etalon sizes and the arrays, which are derived
// from the clamped members. This follows the declaration order in the class, so reordering the
// fields would break it.
RecognitionDemoData::RecognitionDemoData(int frameRows, int frameCols, int etalonRows, int etalonCols)
    : m_nFrameRows(std::clamp(frameRows, 1, kMaxFrameRows)), m_nFrameCols(std::clamp(frameCols, 1, kMaxFrameCols)),
      m_nEtalonRows(std::clamp(etalonRows, 1, std::min(kMaxEtalonSide, m_nFrameRows))),
      m_nEtalonCols(std::clamp(etalonCols, 1, std::min(kMaxEtalonSide, m_nFrameCols))),
      m_frame(static_cast<std::size_t>(m_nFrameRows * m_nFrameCols), 0),
      m_etalon(static_cast<std::size_t>(m_nEtalonRows * m_nEtalonCols), EtalonState::Zero)
{
}

RecognitionDemoData RecognitionDemoData::StartExample()
{
    // Occurrences end at (3, 4), (4, 8) and (6, 8); at (5, 7) the first two etalon
    // rows match and the third does not.
    static const char* const kFrame[] = {"01010010", "10100101", "01111010", "00000101", "10100010", "01100111"};
    static const char* const kEtalon[] = {"1-1", "010", "1-1"};
    RecognitionDemoData data(6, 8, 3, 3);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j)
            data.m_frame[At(i, j, 8)] = static_cast<std::int8_t>(kFrame[i - 1][j - 1] == '1');
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= 3; ++k) {
            const char c = kEtalon[t - 1][k - 1];
            // "1-1" becomes One, Any, One; a character other than '-' and '1' becomes Zero.
            data.m_etalon[At(t, k, 3)] = c == '-' ? EtalonState::Any : c == '1' ? EtalonState::One : EtalonState::Zero;
        }
    return data;
}

RecognitionDemoData RecognitionDemoData::Random(int frameRows, int frameCols, int etalonRows, int etalonCols,
                                                std::uint32_t seed)
{
    RecognitionDemoData data(frameRows, frameCols, etalonRows, etalonCols);
    // The draws share one generator, so their order is part of the result: adding or moving a draw
    // changes the data a given seed yields.
    std::mt19937 gen(seed);
    std::bernoulli_distribution bit(0.5);
    std::bernoulli_distribution any(0.25);
    for (auto& b : data.m_frame)
        b = static_cast<std::int8_t>(bit(gen));
    for (auto& e : data.m_etalon)
        e = any(gen) ? EtalonState::Any : bit(gen) ? EtalonState::One : EtalonState::Zero;
    // The offset range includes both ends: 6 frame rows and 3 etalon rows give 0..3, so the copy
    // ends at row 6 at the latest. Equal sizes leave just 0.
    const int top = std::uniform_int_distribution(0, data.m_nFrameRows - data.m_nEtalonRows)(gen);
    const int left = std::uniform_int_distribution(0, data.m_nFrameCols - data.m_nEtalonCols)(gen);
    for (int t = 1; t <= data.m_nEtalonRows; ++t)
        for (int k = 1; k <= data.m_nEtalonCols; ++k) {
            const EtalonState e = data.Etalon(t, k);
            // An any-value cell matches either bit, so the random bit beneath it stays.
            if (e != EtalonState::Any)
                data.m_frame[At(top + t, left + k, data.m_nFrameCols)] =
                    static_cast<std::int8_t>(e == EtalonState::One);
        }
    return data;
}

int RecognitionDemoData::FrameBit(int row, int col) const
{
    // Positions outside the frame read as 0 instead of indexing past the array.
    return Inside(row, col, m_nFrameRows, m_nFrameCols) ? m_frame[At(row, col, m_nFrameCols)] : 0;
}

EtalonState RecognitionDemoData::Etalon(int row, int col) const
{
    return Inside(row, col, m_nEtalonRows, m_nEtalonCols) ? m_etalon[At(row, col, m_nEtalonCols)] : EtalonState::Zero;
}

void RecognitionDemoData::ToggleFrame(int row, int col)
{
    if (Inside(row, col, m_nFrameRows, m_nFrameCols))
        m_frame[At(row, col, m_nFrameCols)] = static_cast<std::int8_t>(1 - FrameBit(row, col));
}

void RecognitionDemoData::CycleEtalon(int row, int col)
{
    if (!Inside(row, col, m_nEtalonRows, m_nEtalonCols))
        return;
    EtalonState& e = m_etalon[At(row, col, m_nEtalonCols)];
    e = e == EtalonState::Zero ? EtalonState::One : e == EtalonState::One ? EtalonState::Any : EtalonState::Zero;
}

// The medium receives the values as they are now; after a later edit it has to be loaded again.
void RecognitionDemoData::LoadInto(CRecognitionMedium& medium) const
{
    medium.SetFrameSize(m_nFrameRows, m_nFrameCols);
    for (int i = 1; i <= m_nFrameRows; ++i)
        for (int j = 1; j <= m_nFrameCols; ++j)
            medium.SetFrameBit(i, j, FrameBit(i, j));
    medium.SetEtalonSize(m_nEtalonRows, m_nEtalonCols);
    for (int t = 1; t <= m_nEtalonRows; ++t)
        for (int k = 1; k <= m_nEtalonCols; ++k)
            medium.SetEtalonCell(t, k, Etalon(t, k));
}

}  // namespace ludra3
