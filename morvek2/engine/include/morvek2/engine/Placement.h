#pragma once
#include <functional>

#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// The generator the placements draw from: each call gives the next value
// 0..32767 (the UI passes the run-time generator, tests a scripted sequence).
using RandomSource = std::function<int()>;

inline constexpr int kGridStep = 40;

// a + r / (32767 / (b - a)) with integer divisions, r the next value. An empty
// span gives a, a span wider than the generator a + r (no division by zero).
int RandomInRange(const RandomSource& next, int a, int b);
// step * (RandomInRange(20, largest) / step): a node of the grid, 0 included.
int GridCoordinate(const RandomSource& next, int largest, int step);

// The source table's working copy of the localizations: the object count, each
// object's localization count and five points, the placements-set flag, the
// largest coordinates (the frame's columns and rows) and the grid steps.
struct PlacementTable {
    int nObjects = 0;
    int nLocalizations[kMaxObjects] = {};
    Localization points[kMaxObjects][kMaxLocalizations] = {};
    bool bPlacementsSet = false;
    int nLargestX = kMaxFrame;
    int nLargestY = kMaxFrame;
    int nStepX = kGridStep;
    int nStepY = kGridStep;

    // Counts kept within the table's slots, whatever was stored.
    int Objects() const;
    int UsedLocalizations(int object) const;
};

// Every used point on a random grid node, in object order, x before y; all
// other points (-1, -1). Keeps the points once the placements are set.
void PlaceAtNodes(PlacementTable& table, const RandomSource& next);
// A used point with a zero coordinate gets a new grid coordinate there.
// True when it changed anything.
bool FixZeroPositions(PlacementTable& table, const RandomSource& next);
// One round of the coordinate control: zero coordinates fixed, then two
// passes over every pair of coinciding used points (the first moves the
// other point, the second the point itself), then zeros fixed again. True
// when it moved a coinciding point.
bool ControlCoordinates(PlacementTable& table, const RandomSource& next);
// "Контроль координат": rounds until none moves a point. Gives up after
// maxRounds (a grid too small for all the points never settles); true when it
// settled with no zero coordinate left.
bool ControlUntilSettled(PlacementTable& table, const RandomSource& next, int maxRounds = 10000);

}  // namespace morvek2
