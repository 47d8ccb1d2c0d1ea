#pragma once
#include "ludra1/SearchDemoTrace.h"
#include <string>

namespace ludra1 {

// What a teacher says about the step: which rule fired in which element, with which
// inputs and output, and what it means for the search; with a wrong boundary signal
// also which one it is and what it breaks. Rows and columns are numbered from 1, as
// the laboratory program numbers them. UTF-8, Russian.
std::string Explain(const SearchData& data, const SearchDemoState& state, const tovel::CSearchMedium& medium);

// What each wrong boundary signal breaks, one paragraph each; empty when all are right.
std::string WrongSettings(const Boundary& boundary);

}  // namespace ludra1
