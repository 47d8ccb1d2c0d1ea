#include <gtest/gtest.h>

#include <memory>

#include "ProcessorTestSupport.h"
#include "morvek2/processor/Processor.h"

namespace morvek2::test {
namespace {

// A new processor leaves the start-up InitMedia to its engine; whatever array
// is read first, and then all of them, must show the state after the literal
// one, margins and the rows and columns past the frame included.
TEST(ProcessorStartUp, ArraysReadFirstShowTheStartUpState)
{
    const std::unique_ptr<ProcessorState> literal = ProcessorState::Create();
    for (StateArrays first : {StateArrays::MediumA, StateArrays::MediumB, StateArrays::MediumC, StateArrays::Buffer}) {
        SCOPED_TRACE(static_cast<unsigned>(first));
        NullStepHost stepHost;
        Processor processor(stepHost);
        EXPECT_EQ(ArrayDifference(*literal, processor.Observe(first), first, kFrameStore, kFrameStore), "");
        EXPECT_EQ(ArrayDifference(*literal, processor.State(), StateArrays::All, kFrameStore, kFrameStore), "");
    }
}

}  // namespace
}  // namespace morvek2::test
