#pragma once
#include "ludra1/SearchDemoTrace.h"
#include <string>

namespace ludra1 {

// What a teacher says about the step: which rule fired in which element, with which
// inputs and output, and what it means for the search. UTF-8, Russian.
std::string Explain(const SearchData& data, Algorithm algorithm, const SearchDemoState& state,
                    const tovel::CSearchMedium& medium);

}  // namespace ludra1
