/*
 * Puts objects at random nodes of a grid and moves those that share a node. Coordinates come from
 * a caller-supplied random source and are cut to a multiple of the grid step; a coordinate of zero
 * counts as unusable and is drawn again. PlaceAtNodes gives the first layout, and
 * ControlUntilSettled repeats the collision check for a limited number of rounds, since a move can
 * cause a new collision.
 */
#include "morvek2/engine/Placement.h"

#include <algorithm>

namespace morvek2 {

namespace {

constexpr int kRandMax = 32767;
// Bounds the zero fixing: a grid whose only node is 0 would never end it.
constexpr int kMaxFixRounds = 1000;

bool Equal(const Localization& a, const Localization& b) { return a.x == b.x && a.y == b.y; }

void NewNode(PlacementTable& t, Localization& p, const RandomSource& next)
{
    p.x = GridCoordinate(next, t.nLargestX, t.nStepX);
    p.y = GridCoordinate(next, t.nLargestY, t.nStepY);
}

void FixZerosUntilStable(PlacementTable& t, const RandomSource& next)
{
    for (int round = 0; round < kMaxFixRounds && FixZeroPositions(t, next); ++round) {
    }
}

bool HasZeroPosition(const PlacementTable& t)
{
    for (int i = 0; i < t.Objects(); ++i)
        for (int j = 0; j < t.UsedLocalizations(i); ++j)
            if (t.points[i][j].x == 0 || t.points[i][j].y == 0)
                return true;
    return false;
}

}  // namespace

int RandomInRange(const RandomSource& next, int a, int b)
{
    // Drawn before the equality test, so each call takes exactly one number from the source.
    const int r = next();
    if (b == a)
        return a;
    // With a = 20 and b = 420 the step is 32767 / 400 = 81, so r = 8100 gives 120. A range wider
    // than 32767 makes the step 0, hence the guard in the division.
    const int step = kRandMax / (b - a);
    return a + r / (step != 0 ? step : 1);
}

int GridCoordinate(const RandomSource& next, int largest, int step)
{
    if (step <= 0)
        step = 1;
    // With step 50 a draw of 120 becomes 100, and a draw of 20 to 49 becomes 0, which
    // FixZeroPositions replaces.
    return step * (RandomInRange(next, 20, largest) / step);
}

int PlacementTable::Objects() const { return std::clamp(nObjects, 0, kMaxObjects); }

int PlacementTable::UsedLocalizations(int object) const
{
    return std::clamp(nLocalizations[object], 0, kMaxLocalizations);
}

void PlaceAtNodes(PlacementTable& t, const RandomSource& next)
{
    if (t.bPlacementsSet)
        return;
    // -1 marks slots without a placement; the used ones are overwritten below.
    for (auto& row : t.points)
        for (Localization& p : row)
            p = {-1, -1};
    for (int i = 0; i < t.Objects(); ++i)
        for (int j = 0; j < t.UsedLocalizations(i); ++j)
            NewNode(t, t.points[i][j], next);
}

bool FixZeroPositions(PlacementTable& t, const RandomSource& next)
{
    bool changed = false;
    for (int i = 0; i < t.Objects(); ++i)
        for (int j = 0; j < t.UsedLocalizations(i); ++j) {
            Localization& p = t.points[i][j];
            if (p.x == 0) {
                p.x = GridCoordinate(next, t.nLargestX, t.nStepX);
                changed = true;
            }
            if (p.y == 0) {
                p.y = GridCoordinate(next, t.nLargestY, t.nStepY);
                changed = true;
            }
        }
    return changed;
}

bool ControlCoordinates(PlacementTable& t, const RandomSource& next)
{
    FixZerosUntilStable(t, next);
    bool moved = false;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < t.Objects(); ++i)
            for (int n = 0; n < t.UsedLocalizations(i); ++n)
                for (int k = 0; k < t.Objects(); ++k)
                    for (int l = 0; l < t.UsedLocalizations(k); ++l) {
                        if (i == k && n == l)
                            continue;
                        if (!Equal(t.points[i][n], t.points[k][l]))
                            continue;
                        // The first pass moves the partner found, the second the point being
                        // checked. The new node may coincide with a point already passed, which is
                        // why the caller repeats the whole check.
                        NewNode(t, pass == 0 ? t.points[k][l] : t.points[i][n], next);
                        moved = true;
                    }
    FixZerosUntilStable(t, next);
    return moved;
}

bool ControlUntilSettled(PlacementTable& t, const RandomSource& next, int maxRounds)
{
    // Settled means that a whole round moved nothing and no zero is left; running out of rounds
    // gives false.
    for (int round = 0; round < maxRounds; ++round)
        if (!ControlCoordinates(t, next))
            return !HasZeroPosition(t);
    return false;
}

}  // namespace morvek2
