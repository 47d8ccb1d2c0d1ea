#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProcessorTestSupport.h"
#include "SteppingSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/StepOperations.h"
#include "morvek2/processor/Processor.h"

namespace morvek2::test {
namespace {

// Every pause of the processor's stepping run shows the whole literal state
// of that moment, reads at a pause or during a step change nothing, and
// after the run every array is the literal one. Under ThreadSanitizer a read
// that wrote back while the worker runs would be a race.
TEST(ProcessorStepping, PausesAndTheEndSeeTheWholeLiteralState)
{
    constexpr int kRows = 30, kCols = 70;
    NullHost host;
    // Both sides have a run of another object behind them, whose margins stay.
    auto literal = ProcessorState::Create();
    LoadRandom(*literal, kRows, kCols, 2, 2, 50, 0, 6);
    InitMedia(*literal, host);
    RunParallel(*literal, host);
    LoadRandom(*literal, kRows, kCols, 4, 6, 50, 20, 5);
    Recorder rec(*literal, ElementArrays);
    InitMedia(*literal, host);
    ASSERT_TRUE(RunParallelSteps(*literal, host, LiteralOperations(), &rec));
    ASSERT_FALSE(rec.stops.empty());

    QueueHost ui;
    Processor processor(ui);
    // A partial read after the first run, so that the arrays lag behind when
    // the stepping run starts.
    LoadRandom(processor.Change(), kRows, kCols, 2, 2, 50, 0, 6);
    processor.InitMedia(host);
    processor.RunParallel(host);
    processor.Observe(StateArrays::Buffer);
    LoadRandom(processor.Change(), kRows, kCols, 4, 6, 50, 20, 5);
    SetCheckpointMask(processor.Controls(), (1u << kCheckpointCount) - 1);

    StepRun& run = processor.Stepping();
    ASSERT_TRUE(run.Start());
    for (std::size_t k = 0; k < rec.stops.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "pause " << k);
        ASSERT_TRUE(ui.PumpUntil([&] { return run.PauseCount() == static_cast<int>(k) + 1; }));
        ASSERT_TRUE(ElementArrays(processor.State()) == rec.stops[k].state);
        run.NextStep();
        // The worker runs now: the reads must leave the state to it.
        processor.Observe(StateArrays::All);
        processor.Observe(StateArrays::Buffer);
    }
    ASSERT_TRUE(ui.PumpUntil([&] { return !processor.HasWorker(); }));
    EXPECT_EQ(ui.messages, std::vector<std::string>{kAlgorithmFinishedMessage});
    ASSERT_EQ(ArrayDifference(*literal, processor.State(), StateArrays::All, kRows + 2, kCols + 2), "");
}

}  // namespace
}  // namespace morvek2::test
