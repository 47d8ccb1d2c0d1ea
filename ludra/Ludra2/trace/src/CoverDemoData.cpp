/*
 * Builds and guards the matrix behind the demonstration. Each way to make or change one keeps at
 * least one 1 in every column: the example is written so, the random matrix is repaired after
 * drawing, and a flip that would break the rule is refused. The finished matrix goes into the
 * medium together with the settings.
 */
#include "ludra2/CoverDemoData.h"

#include <algorithm>
#include <random>

#include "tovel2/CoverMedium.h"

using namespace tovel2;

namespace ludra2 {

// m_digits is sized from the clamped members, not the arguments, which relies on their order in
// the class.
CoverDemoData::CoverDemoData(int rows, int cols)
    : m_nRows(std::clamp(rows, 1, kMaxRows)), m_nCols(std::clamp(cols, 1, kMaxCols)),
      m_digits(static_cast<std::size_t>(m_nRows * m_nCols), 0)
{
}

std::size_t CoverDemoData::At(int row, int col) const
{
    // Row by row from 0: in a 7 x 5 matrix (2, 3) lies at 1 * 5 + 2 = 7. The range is not checked
    // here.
    return static_cast<std::size_t>((row - 1) * m_nCols + (col - 1));
}

CoverDemoData CoverDemoData::StartExample()
{
    // Columns 4 and 5 hold the fewest 1s (two each): column 4 is taken first, and
    // rows 3 and 4 cover it with three 0s each, so the upper one wins; then column
    // 5 with the tie of rows 5 and 6; then column 3, where row 7 has more 0s.
    static const char* const kRows[] = {"11000", "01100", "10010", "00110", "01001", "10001", "00100"};
    CoverDemoData data(7, 5);
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 5; ++j)
            data.m_digits[data.At(i, j)] = static_cast<std::int8_t>(kRows[i - 1][j - 1] == '1');
    return data;
}

CoverDemoData CoverDemoData::Random(int rows, int cols, std::uint32_t seed)
{
    CoverDemoData data(rows, cols);
    std::mt19937 gen(seed);
    std::bernoulli_distribution one(0.4);
    for (auto& d : data.m_digits)
        d = static_cast<std::int8_t>(one(gen));
    std::uniform_int_distribution<int> anyRow(1, data.m_nRows);
    for (int j = 1; j <= data.m_nCols; ++j) {
        bool has = false;
        for (int i = 1; i <= data.m_nRows; ++i)
            has = has || data.Digit(i, j) == 1;
        // An empty column gets its 1 in a random row; the others stay as drawn.
        if (!has)
            data.m_digits[data.At(anyRow(gen), j)] = 1;
    }
    return data;
}

int CoverDemoData::Digit(int row, int col) const
{
    if (row < 1 || row > m_nRows || col < 1 || col > m_nCols)
        return 0;
    return m_digits[At(row, col)];
}

bool CoverDemoData::Toggle(int row, int col)
{
    if (row < 1 || row > m_nRows || col < 1 || col > m_nCols)
        return false;
    // Only a 1 can be the column's last, so turning a 0 into 1 needs no count.
    if (Digit(row, col) == 1) {
        int ones = 0;
        for (int i = 1; i <= m_nRows; ++i)
            ones += Digit(i, col);
        if (ones == 1)
            return false;
    }
    m_digits[At(row, col)] = static_cast<std::int8_t>(1 - Digit(row, col));
    return true;
}

void CoverDemoData::LoadInto(CCoverMedium& medium, const CoverSettings& settings) const
{
    medium.SetSize(m_nRows, m_nCols);
    for (int i = 1; i <= m_nRows; ++i)
        for (int j = 1; j <= m_nCols; ++j)
            medium.SetDigit(i, j, Digit(i, j));
    medium.SetSettings(settings.maskInit, settings.phi0, settings.xi0, settings.trigInit);
}

}  // namespace ludra2
