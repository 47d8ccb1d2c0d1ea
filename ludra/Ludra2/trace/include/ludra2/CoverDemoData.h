#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovel2 {
class CCoverMedium;
}

namespace ludra2 {

// The four settings the laboratory's test asks of the student: the initial state
// of the mask vector ||MX||, the boundary signals φ0 and ξ0 and the initial state y
// of the triggers. A default one holds the correct values.
struct CoverSettings {
    int maskInit = 1;
    int phi0 = 0;
    int xi0 = 0;
    int trigInit = 0;

    bool Correct() const { return *this == CoverSettings{}; }
    bool operator==(const CoverSettings&) const = default;
};

// The matrix the minimum-cover demonstration runs on: n x m digits, rows and
// columns counted from 1, every column holding at least one 1 as the medium
// needs.
class CoverDemoData {
public:
    static constexpr int kMaxRows = 10;
    static constexpr int kMaxCols = 12;

    // The introduction's 7 x 5 example: ties between columns and between rows,
    // and a row with more zeros that loses.
    static CoverDemoData StartExample();
    // Random digits of the given size (kept within 1..kMax), every column with a 1.
    static CoverDemoData Random(int rows, int cols, std::uint32_t seed);

    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    int Digit(int row, int col) const;
    // Flips one digit; refused (false) where it would leave its column without a 1.
    bool Toggle(int row, int col);

    // Size, digits and the settings.
    void LoadInto(tovel2::CCoverMedium& medium, const CoverSettings& settings = {}) const;

private:
    CoverDemoData(int rows, int cols);
    std::size_t At(int row, int col) const;

    int m_nRows;
    int m_nCols;
    std::vector<std::int8_t> m_digits;
};

}  // namespace ludra2
