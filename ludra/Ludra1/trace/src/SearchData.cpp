/*
 * Holds the conversions and builders for the search data: a matrix of binary rows, a feature word
 * and the boundary signals. The data start as a fixed example, as seeded random cells, or as a
 * resize that keeps the common corner of an earlier matrix. LoadMedium then copies size, digits,
 * feature and boundary into a CSearchMedium, which runs on its own copy of the digits.
 */
#include "ludra1/SearchData.h"

#include <algorithm>
#include <random>
#include <vector>

using namespace tovel;

namespace ludra1 {

// Column 0 ends up as the highest bit, because every step shifts what was read before: 0110 goes
// through 0, 1, 3, 6. Any nonzero cell counts as 1.
std::uint32_t SearchData::RowValue(int row) const
{
    std::uint32_t v = 0;
    for (int j = 0; j < cols; ++j)
        v = v << 1 | static_cast<std::uint32_t>(digit[row][j] != 0);
    return v;
}

std::uint32_t SearchData::FeatureValue() const
{
    std::uint32_t v = 0;
    for (int j = 0; j < cols; ++j)
        v = v << 1 | static_cast<std::uint32_t>(feature[j] != 0);
    return v;
}

std::string SearchData::RowBits(int row) const
{
    std::string s;
    for (int j = 0; j < cols; ++j)
        s += digit[row][j] != 0 ? '1' : '0';
    return s;
}

std::string SearchData::FeatureBits() const
{
    std::string s;
    for (int j = 0; j < cols; ++j)
        s += feature[j] != 0 ? '1' : '0';
    return s;
}

namespace {

// Stops at the terminating zero and does not look at the row length, so the string must fit the
// row.
void SetBits(int* cells, const char* bits)
{
    for (int j = 0; bits[j] != '\0'; ++j)
        cells[j] = bits[j] - '0';
}

}  // namespace

SearchData DefaultData()
{
    SearchData d;
    d.rows = kDefaultRows;
    d.cols = kDefaultCols;
    SetBits(d.digit[0], "01101001");  // 105 > α, drops out of the nearest greater at column 4
    SetBits(d.digit[1], "00110110");  // 54, the minimum
    SetBits(d.digit[2], "01100100");  // 100 > α, the nearest greater
    SetBits(d.digit[3], "00110110");  // 54 again: a tie for the minimum
    SetBits(d.feature, "01011000");   // α = 88
    return d;
}

SearchData RandomData(std::uint32_t seed, int rows, int cols)
{
    std::mt19937 gen(seed);
    auto bit = [&gen] { return std::uniform_int_distribution(0, 1)(gen); };
    SearchData d;
    d.rows = std::clamp(rows, 1, kMaxRows);
    d.cols = std::clamp(cols, 1, kMaxCols);
    // With three or more rows the pool is smaller than the row count, so at least two rows must
    // hold the same number. The inner max keeps the range valid for one or two rows.
    const int poolSize = std::uniform_int_distribution(2, std::max(2, d.rows - 1))(gen);
    std::vector<std::vector<int>> pool(static_cast<std::size_t>(poolSize), std::vector<int>(kMaxCols));
    for (auto& number : pool)
        for (int& b : number)
            b = bit();
    for (int i = 0; i < d.rows; ++i) {
        const auto& number = pool[static_cast<std::size_t>(std::uniform_int_distribution(0, poolSize - 1)(gen))];
        std::copy(number.begin(), number.end(), d.digit[i]);
    }
    // One time in three the feature copies a row, which makes a number equal to α certain.
    if (std::uniform_int_distribution(0, 2)(gen) == 0) {
        const int row = std::uniform_int_distribution(0, d.rows - 1)(gen);
        std::copy(d.digit[row], d.digit[row] + kMaxCols, d.feature);
    } else {
        for (int& b : d.feature)
            b = bit();
    }
    return d;
}

// RandomData fills the whole new size first, then the overlap is written back: growing from 4 to 6
// rows keeps four and leaves two random.
SearchData Resized(const SearchData& data, int rows, int cols, std::uint32_t seed)
{
    SearchData d = RandomData(seed, rows, cols);
    d.boundary = data.boundary;
    for (int i = 0; i < std::min(d.rows, data.rows); ++i)
        for (int j = 0; j < std::min(d.cols, data.cols); ++j)
            d.digit[i][j] = data.digit[i][j];
    for (int j = 0; j < std::min(d.cols, data.cols); ++j)
        d.feature[j] = data.feature[j];
    return d;
}

SearchData Clamped(SearchData data)
{
    data.rows = std::clamp(data.rows, 1, kMaxRows);
    data.cols = std::clamp(data.cols, 1, kMaxCols);
    return data;
}

CSearchMedium LoadMedium(const SearchData& data) { return LoadMedium(data, data.boundary); }

CSearchMedium LoadMedium(const SearchData& data, const Boundary& boundary)
{
    CSearchMedium medium;
    medium.SetSize(data.rows, data.cols);
    for (int i = 0; i < data.rows; ++i)
        for (int j = 0; j < data.cols; ++j)
            medium.SetDigit(i, j, data.digit[i][j]);
    medium.SetFeature(data.FeatureBits());
    medium.SetBoundary(boundary.phi1, boundary.phi2, boundary.phi3, boundary.xi);
    return medium;
}

}  // namespace ludra1
