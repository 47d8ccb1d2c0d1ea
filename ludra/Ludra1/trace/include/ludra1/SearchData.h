#pragma once
#include "tovel/SearchMedium.h"
#include <cstdint>
#include <string>

namespace ludra1 {

// The sizes that still draw readably on a projector.
inline constexpr int kMaxRows = 8;
inline constexpr int kMaxCols = 16;
inline constexpr int kDefaultRows = 4;
inline constexpr int kDefaultCols = 8;

// What the student can change: the digits of the medium and the feature α. The
// boundary signals are always the correct ones, φ(1) = φ(2) = 0, φ(3) = ξ = 1.
struct SearchData {
    int rows = kDefaultRows;
    int cols = kDefaultCols;
    int digit[kMaxRows][kMaxCols] = {};
    int feature[kMaxCols] = {};

    // The row's number (or α's) read as unsigned binary, most significant digit first.
    std::uint32_t RowValue(int row) const;
    std::uint32_t FeatureValue() const;
    std::string RowBits(int row) const;
    std::string FeatureBits() const;
};

// The starting example: 4 x 8 with two rows tied for the minimum, two rows greater
// than α that part only in a low digit, so both searches drop rows out on the way.
SearchData DefaultData();

// Random digits drawn so that ties and rows equal to α are common: the rows are
// taken from a small pool of numbers, and α is sometimes one of the rows.
SearchData RandomData(std::uint32_t seed, int rows, int cols);

// The same data at another size: cells that still exist keep their digits, new
// ones are drawn from the seed. Sizes are clamped to 1..kMaxRows and 1..kMaxCols.
SearchData Resized(const SearchData& data, int rows, int cols, std::uint32_t seed);

// The data with its sizes brought within 1..kMaxRows and 1..kMaxCols.
SearchData Clamped(SearchData data);

// The laboratory program's model loaded with the data and the correct boundary signals.
tovel::CSearchMedium LoadMedium(const SearchData& data);

}  // namespace ludra1
