#pragma once
#include "ludra1/SearchDemoTrace.h"

class QPainter;

namespace ludra1 {

// Signal colours as in every demonstration: a 1 red, a 0 blue, a line the signal has
// not reached yet grey. The element that fires is yellow; the rows found are framed red (minimum) or green
// (nearest greater), as tovel frames them; with wrong settings a wrong mark is crossed and
// the correct result framed dashed beside it.
void PaintSearch(QPainter& painter, const SearchData& data, const SearchDemoState& state);

}  // namespace ludra1
