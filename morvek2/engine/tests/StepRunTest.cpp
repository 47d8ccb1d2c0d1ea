/*
 * Tests StepRun, which carries out the parallel algorithm on a worker thread and pauses at checked
 * steps until NextStep is called. The test thread plays the UI: the worker's redraws and final
 * message wait in QueueHost until the test pumps them, so a test decides how far a run gets.
 * Prepare gives a second state the same data and a plain RunParallel, and a run that reaches its
 * end must leave the same media and buffer. Other tests stop, restart or destroy a run while it is
 * working, paused or finishing, and check the command flags and that nothing happens afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "EngineTestSupport.h"
#include "SteppingSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/StepRun.h"

using namespace morvek2;
using namespace std::chrono_literals;

namespace {

using test::QueueHost;

// The literal operations, each noted in the trace as it runs.
class TracingOperations final : public StepOperations {
public:
    explicit TracingOperations(std::string& trace) : m_trace(trace) {}
    void InitMedia(ProcessorState& st, EngineHost& host) override
    {
        Note("I", [&] { StepOperations::InitMedia(st, host); });
    }
    void MakeObservable(ProcessorState& st) override
    {
        Note("O", [&] { StepOperations::MakeObservable(st); });
    }
    void ClearBuffer(ProcessorState& st, EngineHost& host) override
    {
        Note("B", [&] { StepOperations::ClearBuffer(st, host); });
    }
    void SetMediumB(ProcessorState& st) override
    {
        Note("S", [&] { StepOperations::SetMediumB(st); });
    }
    void TakeWindow(ProcessorState& st, int s, int u) override
    {
        // Both indices are written without a separator, which stays readable as long as each is a
        // single digit: s = 1, u = 0 gives W10.
        Note(std::string("W").append(std::to_string(s)).append(std::to_string(u)),
             [&] { StepOperations::TakeWindow(st, s, u); });
    }
    void PollFrame(ProcessorState& st, EngineHost& host) override
    {
        Note("P", [&] { StepOperations::PollFrame(st, host); });
    }
    void FeedRowMedium(ProcessorState& st, int phase) override
    {
        Note(std::string("R").append(std::to_string(phase)), [&] { StepOperations::FeedRowMedium(st, phase); });
    }
    void FeedColumnMedium(ProcessorState& st, int phase) override
    {
        Note(std::string("C").append(std::to_string(phase)), [&] { StepOperations::FeedColumnMedium(st, phase); });
    }

private:
    template <class Op>
    void Note(const std::string& name, Op op)
    {
        // The name goes in before the operation runs, and the space after it lets the trace be
        // compared and cut token by token.
        m_trace += name + ' ';
        op();
    }
    std::string& m_trace;
};

// Builds a checkpoint mask from step numbers that count from 1. Steps({8, 9}) sets bits 7 and 8,
// 128 + 256 = 0x180. A step below 1 would give a negative shift.
unsigned Steps(std::initializer_list<int> steps)
{
    unsigned mask = 0;
    for (int k : steps)
        mask |= 1u << (k - 1);
    return mask;
}

// The tests create their StepRun as a local, so it is destroyed before the states and the host it
// refers to.
class StepRunTest : public ::testing::Test {
protected:
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    std::unique_ptr<ProcessorState> reference = ProcessorState::Create();
    QueueHost host;

    // A random frame with the object planted twice; the reference state gets
    // the same data and a plain RunParallel.
    void Prepare(int rows, int cols, int objRows, int objCols)
    {
        std::mt19937 rng(static_cast<unsigned>(rows * 131 + objRows * 7 + objCols));
        for (ProcessorState* s : {st.get(), reference.get()}) {
            test::SetFrame(*s, rows, cols);
            test::SetObject(*s, objRows, objCols);
        }
        test::FillRandom(&st->m_frame[0][0], rows, cols, kFrameStore, rng);
        test::FillRandom(&st->m_object[0][0], objRows, objCols, kObjectStore, rng);
        test::FillRandom(&st->m_mask[0][0], objRows, objCols, kObjectStore, rng, 20);
        // Sizes that do not fit leave the frame purely random, since the second position would be
        // negative.
        if (objRows <= rows && objCols <= cols) {
            test::Plant(*st, 0, 0);
            test::Plant(*st, rows - objRows, cols - objCols);
        }
        std::memcpy(reference->m_frame, st->m_frame, sizeof st->m_frame);
        std::memcpy(reference->m_object, st->m_object, sizeof st->m_object);
        std::memcpy(reference->m_mask, st->m_mask, sizeof st->m_mask);
        // The reference run gets a host of its own, so its messages and redraws do not show up in
        // the counts the tests take from host.
        NullHost quiet;
        InitMedia(*reference, quiet);
        RunParallel(*reference, quiet);
        EnableAlgorithmCommands(*st);
    }

    // Presses "Следующий шаг" at every pause until the run ends.
    int RunToTheEnd(StepRun& run)
    {
        int pauses = 0;
        for (;;) {
            const bool stopped = host.PumpUntil(
                [&] { return run.State() == StepRunState::Paused || run.State() == StepRunState::Idle; });
            EXPECT_TRUE(stopped) << "the run hangs";
            // On a timeout the loop ends as well, so a hanging run fails the test and does not
            // block it.
            if (!stopped || run.State() == StepRunState::Idle)
                return pauses;
            ++pauses;
            run.NextStep();
        }
    }

    // The flags after a run whose final message has been closed. A stopped run differs:
    // m_bStepping stays 1 and m_bEnableShowResult is 0.
    void ExpectFinishedFlags() const
    {
        EXPECT_EQ(st->m_bEnableShowResult, 1);
        EXPECT_TRUE(st->m_bEnableLoadFrame && st->m_bEnableLoadObject && st->m_bEnableLoadMask);
        EXPECT_TRUE(st->m_bEnableParallel && st->m_bEnableSequential);
        EXPECT_EQ(st->m_bStepping, 0);
        EXPECT_EQ(st->m_bEnableStop + st->m_bEnableNextStep, 0);
        EXPECT_EQ(st->m_pStepThread, nullptr);
    }
};

TEST_F(StepRunTest, WithoutCheckpointsRunsThroughToTheSameStateAsRunParallel)
{
    Prepare(40, 36, 6, 8);
    StepRun run(*st, host);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(st->m_pStepThread, &run);
    EXPECT_TRUE(st->m_bStepping && st->m_bEnableStop && st->m_bEnableNextStep);
    EXPECT_FALSE(st->m_bEnableParallel || st->m_bEnableSequential || st->m_bEnableLoadFrame ||
                 st->m_bEnableLoadObject || st->m_bEnableLoadMask);

    // The commands come back only once the final message is closed.
    bool heldWhileShown = false;
    int repaintsAtMessage = -1;
    // The handler runs while the message is being shown, so it records what the user would find
    // enabled at that moment. It only stores values, and the checks follow once the run is over.
    host.onMessage = [&] {
        heldWhileShown = st->m_bStepping && st->m_bEnableStop && st->m_bEnableNextStep && !st->m_bEnableShowResult &&
                         !st->m_bEnableParallel && !st->m_bEnableSequential && !st->m_bEnableLoadFrame;
        repaintsAtMessage = host.repaints;
    };

    EXPECT_EQ(RunToTheEnd(run), 0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Алгоритм закончен"});
    EXPECT_TRUE(heldWhileShown);
    // Exactly one repaint follows the closing of the message. Redraws belong to pauses, so their
    // count is zero here.
    EXPECT_EQ(host.repaints, repaintsAtMessage + 1);
    EXPECT_EQ(host.redraws, 0);
    EXPECT_FALSE(run.HasWorker());
    ExpectFinishedFlags();
    EXPECT_TRUE(test::SameMediaAndBuffer(*st, *reference));
}

struct PauseCase {
    const char* name;
    // The numbers live as long as the array of cases they initialise. Copying a PauseCase does not
    // copy them, so a copy must not outlive that array.
    std::initializer_list<int> steps;
    int objRows, objCols;
    int pauses;
};

// Pause counts worked out from the step order: d and c are the halves of
// the object's rows and columns.
TEST_F(StepRunTest, PausesAtTheCheckedStepsOnlyAndEndsAsRunParallel)
{
    // With d = objRows / 2 and c = objCols / 2, step 4 in a 4x4 object pauses d * c = 4 times, and
    // steps 11 and 12 with six rows pause d - 1 = 2 times. For all fifteen the formula gives 2 + 2
    // * 13 + 1 = 29.
    const PauseCase cases[] = {
        {"step 4, d = c = 2: twice per row pair", {4}, 4, 4, 4},
        {"steps 8 and 9 share one pause", {8, 9}, 4, 4, 2},
        {"step 8 alone", {8}, 4, 4, 2},
        {"steps 11 and 12 share one pause, from the second row pair on", {11, 12}, 6, 4, 2},
        {"step 10 in every row pair", {10}, 4, 2, 2},
        {"step 1 and step 15 once", {1, 15}, 4, 4, 2},
        {"step 14, d = 3", {14}, 6, 2, 3},
        {"step 6, c = 3: once per window", {6}, 2, 6, 3},
        // 2 + d(5c + 3) + (d - 1) with d = c = 2.
        {"all fifteen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 4, 4, 29},
        {"all fifteen, empty object: steps 1 and 15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(12, 14, c.objRows, c.objCols);
        SetCheckpointMask(*st, Steps(c.steps));
        host.messages.clear();
        host.redraws = 0;
        StepRun run(*st, host);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(RunToTheEnd(run), c.pauses);
        EXPECT_EQ(run.PauseCount(), c.pauses);
        // One redraw per pause, and the next check wants each of them to have come while the wait
        // cursor was on.
        EXPECT_EQ(host.redraws, c.pauses);
        EXPECT_EQ(host.redrawsUnderWaitCursor, host.redraws);
        EXPECT_EQ(host.messages.size(), 1u);
        ExpectFinishedFlags();
        EXPECT_TRUE(test::SameMediaAndBuffer(*st, *reference));
        // The counter belongs to the host, which all cases share. Without the reset the next case
        // would compare its own redraws with a running total.
        host.redrawsUnderWaitCursor = 0;
    }
}

// Every step checked, d = c = 2: where each pause falls among the operations.
// Steps 8-9 and 11-12 pause once each, and in the second row pair step 10
// comes after the operation of steps 11-12. The run starts with the
// operations' InitMedia and has them make the state observable (O) before
// every redraw and once more at the end.
TEST_F(StepRunTest, PausesFallBetweenTheOperationsInTheStepOrder)
{
    // Letters name the operations as TracingOperations writes them, and digits are their indices.
    // In W the first digit changes fastest: W00 and W10 belong to the first row pair, W01 and W11
    // to the second. A bar directly after an O with no operation before it is a step that only
    // pauses.
    const std::string expected =
        "I B O | O | S O | W00 P O | R0 O | O | O | W10 P O | R1 O | R0 O | O | O | C0 O | O | "
        "O | S O | W01 P O | R0 O | O | O | W11 P O | R1 O | R0 O | O | O | C1 O | C0 O | O | O | O ";
    Prepare(12, 14, 4, 4);
    SetCheckpointMask(*st, 0x7FFFu);
    // The operations and a '|' per pause, in order. The worker writes it only while
    // the UI side waits, and the other way round.
    std::string trace;
    host.onRedraw = [&] { trace += "| "; };
    TracingOperations ops(trace);
    StepRun run(*st, host, ops);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(RunToTheEnd(run), 29);
    EXPECT_EQ(trace, expected);

    // RunParallel performs the same operations without the pauses.
    std::string plain;
    TracingOperations direct(plain);
    NullHost quiet;
    InitMedia(*reference, quiet);
    RunParallel(*reference, quiet, direct);
    std::string unpaused = expected;
    for (const char* mark : {"| ", "O ", "I "})
        for (size_t at; (at = unpaused.find(mark)) != std::string::npos;)
            unpaused.erase(at, 2);
    EXPECT_EQ(plain, unpaused);
    EXPECT_TRUE(test::SameMediaAndBuffer(*st, *reference));
}

TEST_F(StepRunTest, AWakeUpWhileNotPausedIsLost)
{
    Prepare(10, 10, 4, 4);
    SetCheckpointMask(*st, Steps({3}));
    StepRun run(*st, host);
    ASSERT_TRUE(run.Start());
    run.NextStep();  // the redraw has not happened yet: not paused
    ASSERT_TRUE(host.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
    // Gives a remembered wake-up time to act. If the early NextStep had been kept, the run would
    // have left this pause by now.
    host.PumpFor(50ms);
    EXPECT_EQ(run.State(), StepRunState::Paused);
    EXPECT_EQ(run.PauseCount(), 1);
    // Step 3 comes once per row pair, twice for four rows. The pause already reached is still
    // open, so this call counts it too.
    EXPECT_EQ(RunToTheEnd(run), 2);
    EXPECT_EQ(run.PauseCount(), 2);
}

TEST_F(StepRunTest, CheckpointsChangedDuringARunTakeEffectAtTheNextStep)
{
    Prepare(10, 10, 4, 4);
    SetCheckpointMask(*st, Steps({3}));
    StepRun run(*st, host);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(host.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
    // The new mask replaces the old one as a whole, so step 3 is no longer checked when the second
    // row pair begins.
    SetCheckpointMask(*st, Steps({13}));
    EXPECT_EQ(CheckpointMask(*st), Steps({13}));
    run.NextStep();
    // Step 13 of both row pairs, instead of step 3 of the second.
    EXPECT_EQ(RunToTheEnd(run), 2);
    // One pause at step 3, resumed by hand above, and two at step 13.
    EXPECT_EQ(run.PauseCount(), 3);
    EXPECT_TRUE(test::SameMediaAndBuffer(*st, *reference));
}

TEST_F(StepRunTest, StopWhilePausedAbandonsTheRunForGood)
{
    Prepare(16, 16, 4, 4);
    SetCheckpointMask(*st, Steps({7}));
    StepRun run(*st, host);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(host.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
    // Set by hand so that the check after Stop sees the flag being cleared and not merely still
    // zero.
    st->m_bEnableShowResult = 1;
    auto snapshot = ProcessorState::Create();
    // Taken while the worker waits in its pause. The comparison at the end shows that neither Stop
    // nor the later NextStep moved the computation on.
    test::CopyMediaAndBuffer(*st, *snapshot);

    run.Stop();
    EXPECT_FALSE(run.HasWorker());
    EXPECT_EQ(run.State(), StepRunState::Idle);
    EXPECT_EQ(st->m_pStepThread, nullptr);
    EXPECT_EQ(st->m_bEnableShowResult, 0);
    EXPECT_EQ(st->m_bStepping, 1);
    EXPECT_EQ(st->m_bEnableStop + st->m_bEnableNextStep, 0);
    EXPECT_TRUE(st->m_bEnableLoadFrame && st->m_bEnableLoadObject && st->m_bEnableLoadMask && st->m_bEnableParallel &&
                st->m_bEnableSequential);

    // With no worker left this must do nothing; pumping afterwards would bring out a late message
    // or pause.
    run.NextStep();
    host.PumpFor(50ms);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(run.PauseCount(), 1);
    EXPECT_TRUE(test::SameMediaAndBuffer(*st, *snapshot));
}

TEST_F(StepRunTest, StopWhileRunningEndsTheWorkerBeforeItReturns)
{
    // A large frame and no checkpoints, so Stop is likely to meet the worker in the middle of its
    // work. The checks hold wherever it is caught.
    Prepare(300, 300, 8, 8);
    std::string trace;
    TracingOperations ops(trace);
    StepRun run(*st, host, ops);
    ASSERT_TRUE(run.Start());
    run.Stop();
    EXPECT_FALSE(run.HasWorker());
    // Abandoned between two operations, the state was made observable first.
    ASSERT_GE(trace.size(), 2u);
    // Reading the trace is allowed here because Stop returns only after the worker has ended.
    EXPECT_EQ(trace.substr(trace.size() - 2), "O ");
    auto snapshot = ProcessorState::Create();
    test::CopyMediaAndBuffer(*st, *snapshot);
    host.PumpFor(50ms);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(test::SameMediaAndBuffer(*st, *snapshot));
    EXPECT_EQ(st->m_bEnableShowResult, 0);
}

TEST_F(StepRunTest, StopBeforeTheFinalMessageDropsIt)
{
    Prepare(8, 8, 2, 2);
    StepRun run(*st, host);
    ASSERT_TRUE(run.Start());
    // The final message waits in the UI queue, which nobody pumps yet.
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (run.State() != StepRunState::Finishing && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(run.State(), StepRunState::Finishing);
    run.Stop();
    // The message was already queued when Stop was called. Pumping now gives it the chance to
    // appear, and it must not.
    host.PumpFor(20ms);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(run.State(), StepRunState::Idle);
    EXPECT_EQ(st->m_bEnableShowResult, 0);
    EXPECT_EQ(st->m_bStepping, 1);
    EXPECT_TRUE(st->m_bEnableParallel && st->m_bEnableLoadFrame);
}

TEST_F(StepRunTest, ASecondStartLeavesTheFirstRunFrozenAndRunsAfresh)
{
    Prepare(12, 12, 4, 4);
    SetCheckpointMask(*st, Steps({5}));
    StepRun run(*st, host);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(host.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
    // Starts again while the first worker is still paused. The pause count begins at zero, and the
    // single message at the end shows that the first run never reports its own.
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.PauseCount(), 0);
    // Step 5 comes once per window, and a 4x4 object has 2 * 2 of them.
    EXPECT_EQ(RunToTheEnd(run), 4);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(test::SameMediaAndBuffer(*st, *reference));
}

TEST_F(StepRunTest, RefusedSizesStartNoWorkerAndTheStepCommandsDoNothing)
{
    // Three rows are an odd number, which Start refuses with kOddSizeMessage.
    Prepare(10, 10, 3, 4);
    std::string trace;
    TracingOperations ops(trace);
    StepRun run(*st, host, ops);
    EXPECT_FALSE(run.Start());
    // The media InitMedia left can be shown.
    EXPECT_EQ(trace, "I O ");
    EXPECT_EQ(host.messages, std::vector<std::string>{kOddSizeMessage});
    EXPECT_FALSE(run.HasWorker());
    EXPECT_EQ(st->m_pStepThread, nullptr);
    EXPECT_EQ(st->m_bEnableStop + st->m_bEnableNextStep, 0);
    run.NextStep();
    run.Stop();
    EXPECT_EQ(run.State(), StepRunState::Idle);
    // The loads stay disabled until a reset, as the refused start left them.
    EXPECT_FALSE(st->m_bEnableLoadFrame || st->m_bEnableLoadObject || st->m_bEnableLoadMask);
    EXPECT_FALSE(st->m_bEnableParallel || st->m_bEnableSequential || st->m_bEnableStepMode);
    host.PumpFor(20ms);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(StepRunTest, DestroyingAPausedRunEndsItsWorker)
{
    Prepare(10, 10, 4, 4);
    SetCheckpointMask(*st, Steps({2}));
    {
        StepRun run(*st, host);
        ASSERT_TRUE(run.Start());
        // The worker now waits for a NextStep that nobody will send. Leaving the block must end it
        // all the same, or the test would hang here.
        ASSERT_TRUE(host.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
    }
    EXPECT_EQ(st->m_pStepThread, nullptr);
    host.PumpFor(20ms);
    EXPECT_TRUE(host.messages.empty());
}

// A nested event loop inside the final message can stop, restart or destroy
// the run; what is left of it after the message then touches nothing.
TEST_F(StepRunTest, StopRestartOrDestroyInsideTheFinalMessage)
{
    enum class Inside { Stop, Restart, Destroy };
    for (const Inside inside : {Inside::Stop, Inside::Restart, Inside::Destroy}) {
        SCOPED_TRACE(static_cast<int>(inside));
        Prepare(12, 12, 4, 4);
        host.messages.clear();
        auto run = std::make_unique<StepRun>(*st, host);
        int repaintsAtTheEnd = -1;
        bool acted = false;
        host.onMessage = [&] {
            // A restarted run shows a message of its own and comes through this handler again.
            // Without the guard it would restart without end.
            if (acted)
                return;
            acted = true;
            if (inside == Inside::Stop) {
                run->Stop();
            } else if (inside == Inside::Restart) {
                EXPECT_TRUE(run->Start());
            } else {
                run.reset();
                // Read after the destruction, so a repaint caused by the destructor itself would
                // not count against the run.
                repaintsAtTheEnd = host.repaints;
            }
        };
        ASSERT_TRUE(run->Start());
        if (inside == Inside::Destroy) {
            ASSERT_TRUE(host.PumpUntil([&] { return run == nullptr; }));
            host.PumpFor(20ms);
            // Not even the repaint after the message: the run was gone.
            EXPECT_EQ(host.repaints, repaintsAtTheEnd);
            EXPECT_EQ(st->m_pStepThread, nullptr);
            // The handler refers to locals of this loop round, while the host lives on. It has to
            // be removed before they go, on this early path as well as at the end of the loop.
            host.onMessage = nullptr;
            continue;
        }
        ASSERT_TRUE(host.PumpUntil([&] { return acted && run->State() == StepRunState::Idle; }));
        host.PumpFor(20ms);
        if (inside == Inside::Stop) {
            EXPECT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(st->m_bEnableShowResult, 0);
            EXPECT_EQ(st->m_bStepping, 1);
        } else {
            // The second run ends on its own message, as a run does.
            EXPECT_EQ(host.messages.size(), 2u);
            ExpectFinishedFlags();
            EXPECT_TRUE(test::SameMediaAndBuffer(*st, *reference));
        }
        host.onMessage = nullptr;
    }
}

TEST(CheckpointMaskTest, BitKMinusOneIsStepK)
{
    auto st = ProcessorState::Create();
    // 0x4009 has bits 0, 3 and 14 set, which are steps 1, 4 and 15.
    SetCheckpointMask(*st, 0x4009u);
    EXPECT_EQ(st->m_bCheckpoint[0], 1);
    EXPECT_EQ(st->m_bCheckpoint[3], 1);
    EXPECT_EQ(st->m_bCheckpoint[14], 1);
    EXPECT_EQ(st->m_bCheckpoint[1] + st->m_bCheckpoint[2] + st->m_bCheckpoint[13], 0);
    EXPECT_EQ(CheckpointMask(*st), 0x4009u);
    SetCheckpointMask(*st, 0xFFFFFFFFu);
    // There are fifteen steps, so bits above 14 are dropped and a full mask reads back as 0x7FFF.
    EXPECT_EQ(CheckpointMask(*st), 0x7FFFu);
}

}  // namespace
