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

// The four signals entering the medium at its edges, as the laboratory's test asks
// the student to set them: φ(1), φ(2), φ(3) at the left of every row, ξ at the top of
// every column. The correct ones are φ(1) = φ(2) = 0, φ(3) = ξ = 1.
struct Boundary {
    int phi1 = 0;
    int phi2 = 0;
    int phi3 = 1;
    int xi = 1;

    bool IsCorrect() const { return phi1 == 0 && phi2 == 0 && phi3 == 1 && xi == 1; }
    bool operator==(const Boundary&) const = default;
};

// What the teacher can change: the digits of the medium, the feature α and the
// boundary signals (the correct ones unless chosen otherwise).
struct SearchData {
    int rows = kDefaultRows;
    int cols = kDefaultCols;
    int digit[kMaxRows][kMaxCols] = {};
    int feature[kMaxCols] = {};
    Boundary boundary;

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

// The laboratory program's model loaded with the data and the boundary signals given
// (the data's own by default).
tovel::CSearchMedium LoadMedium(const SearchData& data);
tovel::CSearchMedium LoadMedium(const SearchData& data, const Boundary& boundary);

}  // namespace ludra1
