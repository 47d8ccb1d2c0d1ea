/*
 * Checks the placement of object localizations on a grid: drawing coordinates, filling a table,
 * redrawing zero coordinates and separating points that coincide. Exact results come from scripted
 * draws, whose number is checked too; the tests that settle whole tables use a seeded generator
 * and look only at the outcome. Unless a test changes it, the limit is 1000 in both directions,
 * and the table tests expect a grid step of 40.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "morvek2/engine/Placement.h"

using namespace morvek2;

namespace {

// Gives the listed values in turn and counts the draws; fails the test when
// asked for more than it holds.
struct Script {
    std::vector<int> values;
    std::size_t used = 0;

    RandomSource Source()
    {
        // The lambda keeps a pointer to this Script, so the Script must outlive the source.
        // Sources taken from the same Script continue from one shared position.
        return [this] {
            if (used >= values.size()) {
                ADD_FAILURE() << "generator asked for more than " << values.size() << " values";
                return 0;
            }
            return values[used++];
        };
    }
};

// The run-time generator's recurrence, seeded per test.
RandomSource Lcg(std::uint32_t seed)
{
    // The state is captured by value and advances inside the lambda, so equal seeds repeat the
    // same sequence. Unsigned arithmetic wraps, and the mask keeps the result in 0 to 32767.
    return [seed]() mutable {
        seed = seed * 214013u + 2531011u;
        return static_cast<int>((seed >> 16) & 0x7fff);
    };
}

PlacementTable Table(std::vector<int> counts)
{
    PlacementTable t;
    t.nObjects = static_cast<int>(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
        t.nLocalizations[i] = counts[i];
    t.nLargestX = 1000;
    t.nLargestY = 1000;
    return t;
}

void ExpectSettled(const PlacementTable& t)
{
    // insert reports false for a pair already present, which catches coincidence within an object
    // as well as between objects.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < t.Objects(); ++i)
        for (int j = 0; j < t.UsedLocalizations(i); ++j) {
            const Localization p = t.points[i][j];
            EXPECT_NE(p.x, 0) << i << "/" << j;
            EXPECT_NE(p.y, 0) << i << "/" << j;
            EXPECT_EQ(p.x % 40, 0) << i << "/" << j;
            EXPECT_EQ(p.y % 40, 0) << i << "/" << j;
            EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "(" << p.x << " x " << p.y << ") twice";
        }
}

TEST(PlacementTest, GridCoordinateIsANodeOfTheDrawnValue)
{
    // For 1000 the divisor is 32767 / 980 = 33: 659 gives 20 + 19 = 39 and falls to 0, while 660
    // gives 40. For limit 500 and step 7 the divisor is 68: 20 + 73 = 93, down to 91.
    struct Case {
        int r, largest, step, expected;
    };
    // 20 + r / (32767 / (largest - 20)), down to a multiple of the step.
    const Case cases[] = {
        {0, 1000, 40, 0},      {659, 1000, 40, 0},      {660, 1000, 40, 40},
        {1980, 1000, 40, 80},  {32767, 1000, 40, 1000},  // 1012 drawn: the top node
        {32767, 120, 40, 120}, {100, 20, 40, 0},         // an empty span gives its start
        {5000, 500, 7, 91},
    };
    for (const Case& c : cases) {
        Script s{{c.r}};
        EXPECT_EQ(GridCoordinate(s.Source(), c.largest, c.step), c.expected) << c.r << "/" << c.largest;
        EXPECT_EQ(s.used, 1u);
    }
}

TEST(PlacementTest, RandomInRangeNeverDividesByZero)
{
    // The draws are consumed in order, so the last check gets 500 only if the empty range 7 to 7
    // takes a draw as well.
    Script s{{32767, 32767, 500}};
    EXPECT_EQ(RandomInRange(s.Source(), 7, 7), 7);
    EXPECT_EQ(RandomInRange(s.Source(), 0, 40000), 32767);  // span wider than the generator
    EXPECT_EQ(RandomInRange(s.Source(), 20, 1000), 20 + 500 / 33);
}

TEST(PlacementTest, PlaceAtNodesFillsUsedPointsInOrderXBeforeY)
{
    PlacementTable t = Table({2, 1});
    t.points[0][4] = {7, 7};  // stale values of unused points are cleared
    t.points[3][0] = {9, 9};
    // At 33 per unit these draws give 40, 80, 1000, 0, 40 and 80. The zero and the point shared by
    // both objects stay, since placing alone does not correct them.
    Script s{{660, 1980, 32767, 0, 1320, 2640}};
    PlaceAtNodes(t, s.Source());
    EXPECT_EQ(s.used, 6u);
    const std::pair<int, int> expected[2][5] = {
        {{40, 80}, {1000, 0}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{40, 80}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    };
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(t.points[i][j].x, expected[i][j].first) << i << "/" << j;
            EXPECT_EQ(t.points[i][j].y, expected[i][j].second) << i << "/" << j;
        }
    EXPECT_EQ(t.points[3][0].x, -1);
}

TEST(PlacementTest, CountsBeyondTheSlotsAreKeptWithinThem)
{
    PlacementTable t = Table({9, -3});
    t.nObjects = 25;
    for (int i = 2; i < kMaxObjects; ++i)
        t.nLocalizations[i] = 1;
    // Object 0 is held to 5 points, object 1 to none, and objects 2 to 19 have one each: 23 points
    // with two draws apiece. The object count of 25 is likewise held to 20.
    Script s{std::vector<int>(2 * (5 + 18), 660)};
    PlaceAtNodes(t, s.Source());
    EXPECT_EQ(s.used, s.values.size());
    EXPECT_EQ(t.points[0][4].x, 40);
    EXPECT_EQ(t.points[1][0].x, -1);
    EXPECT_EQ(t.points[19][0].y, 40);
}

TEST(PlacementTest, PlaceAtNodesKeepsConfirmedPoints)
{
    PlacementTable t = Table({1});
    t.bPlacementsSet = true;
    t.points[0][0] = {120, 80};
    t.points[0][1] = {5, 6};
    // An empty script turns any draw into a failure, and the unused point (5, 6) shows that
    // nothing is cleared either.
    Script s{{}};
    PlaceAtNodes(t, s.Source());
    EXPECT_EQ(t.points[0][0].x, 120);
    EXPECT_EQ(t.points[0][0].y, 80);
    EXPECT_EQ(t.points[0][1].x, 5);
}

TEST(PlacementTest, FixZeroPositionsRedrawsOnlyZeroCoordinatesOfUsedPoints)
{
    PlacementTable t = Table({3});
    t.points[0][0] = {0, 80};
    t.points[0][1] = {40, 0};
    t.points[0][2] = {0, 0};
    t.points[0][3] = {0, 0};  // not used
    // In order: x of point 0, y of point 1, then x and y of point 2, giving 40, 80, 80 and 40.
    // Points 0 and 1 now coincide at (40, 80), which this step accepts.
    Script s{{660, 1980, 1980, 660}};
    EXPECT_TRUE(FixZeroPositions(t, s.Source()));
    EXPECT_EQ(s.used, 4u);
    EXPECT_EQ(t.points[0][0].x, 40);
    EXPECT_EQ(t.points[0][0].y, 80);
    EXPECT_EQ(t.points[0][1].x, 40);
    EXPECT_EQ(t.points[0][1].y, 80);
    EXPECT_EQ(t.points[0][2].x, 80);
    EXPECT_EQ(t.points[0][2].y, 40);
    EXPECT_EQ(t.points[0][3].x, 0);
    EXPECT_FALSE(FixZeroPositions(t, s.Source()));
}

TEST(PlacementTest, ControlLeavesNoZeroAndNoCoincidingPoints)
{
    struct Case {
        const char* name;
        std::vector<int> counts;
        std::vector<Localization> start;  // object by object, used points only
    };
    const Case cases[] = {
        {"two localizations at one point", {2}, {{40, 80}, {40, 80}}},
        {"points of two objects at one point", {1, 1}, {{120, 80}, {120, 80}}},
        {"zero coordinates", {2, 1}, {{0, 80}, {40, 0}, {0, 0}}},
        {"a full catalogue at one point", std::vector<int>(20, 5), std::vector<Localization>(100, {40, 40})},
    };
    std::uint32_t seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementTable t = Table(c.counts);
        std::size_t n = 0;
        for (int i = 0; i < t.nObjects; ++i)
            for (int j = 0; j < t.nLocalizations[i]; ++j)
                t.points[i][j] = c.start[n++];
        // A full table has no free object slot for the extra point; 0 marks that case.
        const int beyond = t.nObjects < kMaxObjects ? t.nObjects : 0;
        if (beyond != 0)
            t.points[beyond][0] = {40, 80};  // beyond the objects: never compared or moved
        EXPECT_TRUE(ControlUntilSettled(t, Lcg(seed++)));
        ExpectSettled(t);
        if (beyond != 0) {
            EXPECT_EQ(t.points[beyond][0].x, 40);
            EXPECT_EQ(t.points[beyond][0].y, 80);
        }
    }
}

TEST(PlacementTest, ControlReportsAMoveOnlyForCoincidingPoints)
{
    PlacementTable t = Table({2});
    t.points[0][0] = {40, 80};
    t.points[0][1] = {120, 80};
    Script none{{}};
    EXPECT_FALSE(ControlCoordinates(t, none.Source()));
    t.points[0][1] = {40, 80};
    // The first pass moves the second point; the second pass finds nothing.
    Script s{{1980, 1980}};
    EXPECT_TRUE(ControlCoordinates(t, s.Source()));
    EXPECT_EQ(t.points[0][0].x, 40);
    EXPECT_EQ(t.points[0][1].x, 80);
    EXPECT_EQ(t.points[0][1].y, 80);
}

TEST(PlacementTest, ControlGivesUpOnAGridWithoutRoom)
{
    // Every node of a 30-wide grid is 0: the points can never settle.
    PlacementTable t = Table({2});
    // The span is 10, so the largest draw gives 20 + 32767 / 3276 = 30, which still rounds down to
    // 0 at step 40.
    t.nLargestX = 30;
    t.points[0][0] = {0, 40};
    t.points[0][1] = {0, 40};
    EXPECT_FALSE(ControlUntilSettled(t, Lcg(7), 5));
}

}  // namespace
