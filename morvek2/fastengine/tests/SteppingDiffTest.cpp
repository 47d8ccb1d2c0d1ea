#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "DiffSupport.h"
#include "SteppingSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/StepRun.h"
#include "morvek2/fastengine/FastEngine.h"

namespace morvek2::test {
namespace {

// Compares the fast state at the positions where a checkpoint is set, made
// observable as a pause does.
class Checker final : public StepGate {
public:
    Checker(ProcessorState& st, StepOperations& ops, const std::vector<Stop>& expected)
        : m_st(st), m_ops(ops), m_expected(expected)
    {
    }
    bool Before(int first, int last) override
    {
        const size_t k = m_next++;
        if (k >= m_expected.size()) {
            ADD_FAILURE() << "more checkpoint positions than the literal run";
            return false;
        }
        EXPECT_EQ(first, m_expected[k].first);
        EXPECT_EQ(last, m_expected[k].last);
        const unsigned mask = CheckpointMask(m_st);
        if (((mask >> (first - 1)) | (mask >> (last - 1))) & 1U) {
            ++compared;
            m_ops.MakeObservable(m_st);
            if (ElementArraysAndWindows(m_st) != m_expected[k].state) {
                ADD_FAILURE() << "state differs before step " << first << " (position " << k << ")";
                return false;
            }
        }
        return true;
    }
    size_t Seen() const { return m_next; }
    int compared = 0;

private:
    ProcessorState& m_st;
    StepOperations& m_ops;
    const std::vector<Stop>& m_expected;
    size_t m_next = 0;
};

class SteppingVsLiteral : public ::testing::Test {
protected:
    std::unique_ptr<ProcessorState> literal = ProcessorState::Create();
    std::unique_ptr<ProcessorState> fast = ProcessorState::Create();
    FastEngine engine{*fast};
    NullHost host;

    std::vector<Stop> Record(const Case& c, unsigned seed)
    {
        LoadCase(*literal, c, seed);
        LoadCase(*fast, c, seed);
        Recorder rec(*literal, ElementArraysAndWindows);
        InitMedia(*literal, host);
        EXPECT_TRUE(RunParallelSteps(*literal, host, LiteralOperations(), &rec));
        return rec.stops;
    }
};

// All checkpoints set: the state is compared before every step; a few single
// checkpoints: the planes run on unobserved between them.
TEST_F(SteppingVsLiteral, CheckpointByCheckpoint)
{
    const Case cases[] = {{9, 13, 2, 2, 50, 0, 1},    {20, 67, 4, 4, 50, 25, 2}, {33, 40, 6, 8, 0, 0, 0},
                          {17, 129, 8, 2, 50, 50, 2}, {12, 12, 2, 10, 0, 0, 0},  {25, 30, 5, 7, 50, 0, 2},
                          {10, 10, 12, 12, 0, 0, 0},  {20, 20, 0, 4, 0, 0, 0}};
    const unsigned masks[] = {0x7FFF, 1U << 3, 1U << 9, (1U << 7) | (1U << 11), 1U << 14, 0};
    unsigned seed = 1;
    for (const Case& c : cases) {
        for (unsigned mask : masks) {
            SCOPED_TRACE(::testing::Message() << c << " checkpoints " << std::hex << mask);
            const std::vector<Stop> expected = Record(c, seed);
            SetCheckpointMask(*fast, mask);
            SetCheckpointMask(*literal, mask);
            engine.InitMedia(*fast, host);
            Checker check(*fast, engine, expected);
            ASSERT_TRUE(RunParallelSteps(*fast, host, engine, &check));
            EXPECT_EQ(check.Seen(), expected.size());
            if (mask == 0x7FFF) {
                EXPECT_EQ(check.compared, static_cast<int>(expected.size()));
            }
            engine.MakeObservable(*fast);
            ASSERT_EQ(FirstDifference(*literal, *fast), "");
        }
        ++seed;
    }
}

// The real stepping run on its worker with the fast engine as its operations:
// at every pause the arrays hold the literal state of that moment.
TEST_F(SteppingVsLiteral, StepRunPausesShowTheLiteralState)
{
    const Case c{24, 70, 4, 6, 50, 25, 2};
    const std::vector<Stop> expected = Record(c, 77);
    fast->m_bStepping = 1;
    SetCheckpointMask(*fast, (1U << 3) | (1U << 7) | (1U << 9) | (1U << 12));
    QueueHost ui;
    int redraws = 0;
    ui.onRedraw = [&] { ++redraws; };
    StepRun run(*fast, ui, engine);
    ASSERT_TRUE(run.Start());
    const unsigned mask = CheckpointMask(*fast);
    int pauses = 0;
    for (const Stop& stop : expected) {
        if ((((mask >> (stop.first - 1)) | (mask >> (stop.last - 1))) & 1U) == 0)
            continue;
        ASSERT_TRUE(ui.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
        ++pauses;
        ASSERT_TRUE(ElementArraysAndWindows(*fast) == stop.state)
            << "pause " << pauses << " before step " << stop.first;
        run.NextStep();
    }
    ASSERT_TRUE(ui.PumpUntil([&] { return run.State() == StepRunState::Idle; }));
    EXPECT_EQ(pauses, run.PauseCount());
    EXPECT_EQ(redraws, pauses);
    ASSERT_EQ(ui.messages.size(), 1U);
    // The end of the run is observable without a write-back by the view.
    ASSERT_EQ(FirstDifference(*literal, *fast), "");
}

// "Остановить алгоритм" at a pause: what the arrays show then is what stays.
TEST_F(SteppingVsLiteral, StopAtAPauseKeepsThatState)
{
    const Case c{30, 41, 6, 4, 0, 25, 0};
    const std::vector<Stop> expected = Record(c, 78);
    SetCheckpointMask(*fast, 1U << 9);
    QueueHost ui;
    StepRun run(*fast, ui, engine);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(ui.PumpUntil([&] { return run.State() == StepRunState::Paused; }));
    run.NextStep();
    ASSERT_TRUE(ui.PumpUntil([&] { return run.State() == StepRunState::Paused && run.PauseCount() == 2; }));
    run.Stop();
    int seen = 0;
    for (const Stop& stop : expected) {
        if (stop.first == 10 && ++seen == 2) {
            EXPECT_TRUE(ElementArraysAndWindows(*fast) == stop.state);
            return;
        }
    }
    FAIL() << "the literal run has no second step 10";
}

// Plays a UI that changes the checkpoints at the last moment: after every
// operation, before the worker reaches the next gate, a new random mask. No
// operation can tell from the flags whether a pause follows it.
class FlagsChangedAfterEachOperation final : public StepOperations {
public:
    FlagsChangedAfterEachOperation(StepOperations& inner, unsigned seed) : m_inner(inner), m_rng(seed) {}
    void InitMedia(ProcessorState& st, EngineHost& host) override { m_inner.InitMedia(st, host); }
    void MakeObservable(ProcessorState& st) override { m_inner.MakeObservable(st); }
    void ClearBuffer(ProcessorState& st, EngineHost& host) override
    {
        m_inner.ClearBuffer(st, host);
        Change(st);
    }
    void SetMediumB(ProcessorState& st) override
    {
        m_inner.SetMediumB(st);
        Change(st);
    }
    void TakeWindow(ProcessorState& st, int s, int u) override
    {
        m_inner.TakeWindow(st, s, u);
        Change(st);
    }
    void PollFrame(ProcessorState& st, EngineHost& host) override
    {
        m_inner.PollFrame(st, host);
        Change(st);
    }
    void FeedRowMedium(ProcessorState& st, int phase) override
    {
        m_inner.FeedRowMedium(st, phase);
        Change(st);
    }
    void FeedColumnMedium(ProcessorState& st, int phase) override
    {
        m_inner.FeedColumnMedium(st, phase);
        Change(st);
    }

private:
    void Change(ProcessorState& st) { SetCheckpointMask(st, m_rng() & 0x7FFFU); }
    StepOperations& m_inner;
    std::mt19937 m_rng;
};

// The same flag changes on both engines give the same pauses; what each
// redraw finds in the arrays, and what the run leaves, must agree.
TEST_F(SteppingVsLiteral, CheckpointsSetAtTheLastMomentStillShowTheLiteralState)
{
    const Case c{26, 75, 6, 4, 50, 25, 2};
    LoadCase(*literal, c, 79);
    LoadCase(*fast, c, 79);
    std::vector<std::vector<Byte>> shown[2];
    ProcessorState* states[2] = {literal.get(), fast.get()};
    StepOperations* engines[2] = {&LiteralOperations(), &engine};
    for (int e = 0; e < 2; ++e) {
        ProcessorState& st = *states[e];
        st.m_bStepping = 1;
        SetCheckpointMask(st, 0);
        FlagsChangedAfterEachOperation ops(*engines[e], 5);
        QueueHost ui;
        ui.onRedraw = [&] { shown[e].push_back(ElementArraysAndWindows(st)); };
        StepRun run(st, ui, ops);
        ASSERT_TRUE(run.Start());
        for (;;) {
            ASSERT_TRUE(
                ui.PumpUntil([&] { return run.State() == StepRunState::Paused || run.State() == StepRunState::Idle; }));
            if (run.State() == StepRunState::Idle)
                break;
            run.NextStep();
        }
        ASSERT_EQ(ui.messages.size(), 1U);
    }
    ASSERT_GT(shown[0].size(), 10U);
    ASSERT_EQ(shown[1].size(), shown[0].size());
    for (size_t k = 0; k < shown[0].size(); ++k)
        ASSERT_TRUE(shown[1][k] == shown[0][k]) << "pause " << k + 1;
    ASSERT_EQ(FirstDifference(*literal, *fast), "");
}

}  // namespace
}  // namespace morvek2::test
