/*
 * Checks that the step cursor stays inside its sequence, that its moves report whether they
 * changed the position, and what a new length does to that position.
 */
#include "ludra/StepCursor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: start at step from of count steps, make one move, and expect step to and the returned
// changed.
struct Move {
    const char* name;
    int count;
    int from;
    bool (ludra::StepCursor::*move)();
    int to;
    bool changed;
};

class StepCursorMoves : public ::testing::TestWithParam<Move> {};

TEST_P(StepCursorMoves, StaysInsideTheSequence)
{
    const Move& m = GetParam();
    ludra::StepCursor cursor;
    cursor.Reset(m.count);
    cursor.GoTo(m.from);
    EXPECT_EQ((cursor.*m.move)(), m.changed);
    EXPECT_EQ(cursor.Index(), m.to);
}

using C = ludra::StepCursor;
// The cases at the edges return false because nothing moved: with a single step, going to the end
// is already done, and an empty sequence stays at index 0. The name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Moves, StepCursorMoves,
    ::testing::Values(Move{"NextInside", 5, 2, &C::Next, 3, true}, Move{"NextAtEnd", 5, 4, &C::Next, 4, false},
                      Move{"PrevAtStart", 5, 0, &C::Prev, 0, false}, Move{"PrevInside", 5, 3, &C::Prev, 2, true},
                      Move{"ToEnd", 5, 1, &C::ToEnd, 4, true}, Move{"ToStart", 5, 4, &C::ToStart, 0, true},
                      Move{"EmptyNext", 0, 0, &C::Next, 0, false}, Move{"SingleToEnd", 1, 0, &C::ToEnd, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With 10 steps, 42 is cut to 9 and -3 to 0.
TEST(StepCursor, GoToClampsAndResetKeepsWhatStillExists)
{
    ludra::StepCursor cursor;
    cursor.Reset(10);
    cursor.GoTo(42);
    EXPECT_EQ(cursor.Index(), 9);
    EXPECT_TRUE(cursor.AtEnd());
    cursor.GoTo(-3);
    EXPECT_TRUE(cursor.AtStart());

    cursor.GoTo(6);
    cursor.Reset(20);  // a longer trace: the step is still there
    EXPECT_EQ(cursor.Index(), 6);
    cursor.Reset(4);  // a shorter one: its last step
    EXPECT_EQ(cursor.Index(), 3);
    EXPECT_TRUE(cursor.AtEnd());
}

}  // namespace
