#include "ludra/Trace.h"

#include <gtest/gtest.h>

namespace {

// Phases and passes as the demonstrations mark them; the status line and the jumps
// read the innermost part that holds a step.
TEST(TraceMarks, InnermostPartHoldsTheStepAndANewPhaseEndsTheOldPass)
{
    ludra::Trace<int> trace;
    trace.Add(0, "before");
    trace.Begin("phase A");
    trace.Begin("pass 1", 1);
    trace.Add(1, "a1");
    trace.Add(2, "a2");
    trace.MarkEvent();
    trace.MarkEvent();  // twice on one step is one event
    trace.Begin("pass 2", 1);
    trace.Add(3, "a3");
    trace.Begin("phase B");
    trace.Add(4, "b");
    trace.MarkEvent();

    EXPECT_EQ(trace.MarkAt(0), nullptr);
    EXPECT_EQ(trace.MarkAt(1)->label, "pass 1");
    EXPECT_EQ(trace.MarkAt(2)->label, "pass 1");
    EXPECT_EQ(trace.MarkAt(3)->label, "pass 2");
    EXPECT_EQ(trace.MarkAt(3, 0)->label, "phase A");
    EXPECT_EQ(trace.MarkAt(4)->label, "phase B");
    ASSERT_EQ(trace.Marks().size(), 4u);
    EXPECT_EQ(trace.Marks()[3].firstStep, 4);
    EXPECT_EQ(trace.Events(), (std::vector<int>{2, 4}));

    trace.Clear();
    EXPECT_TRUE(trace.Marks().empty());
    EXPECT_TRUE(trace.Events().empty());
}

}  // namespace
