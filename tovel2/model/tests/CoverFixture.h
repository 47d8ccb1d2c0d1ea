#pragma once
// Test support: a matrix given as rows of '0' and '1', loaded with its settings.
#include <string>
#include <vector>

#include "tovel2/CoverMedium.h"

namespace tovel2::test {

struct Settings {
    int mask, phi0, xi0, y;
};
inline constexpr Settings kCorrect{1, 0, 0, 0};

inline void Load(CCoverMedium& medium, const std::vector<std::string>& rows, Settings s)
{
    medium.SetSize(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            medium.SetDigit(static_cast<int>(i) + 1, static_cast<int>(j) + 1, rows[i][j] - '0');
    medium.SetSettings(s.mask, s.phi0, s.xi0, s.y);
}

}  // namespace tovel2::test
