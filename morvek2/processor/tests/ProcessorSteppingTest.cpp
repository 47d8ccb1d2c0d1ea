#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ProcessorTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/StepOperations.h"
#include "morvek2/processor/Processor.h"

namespace morvek2::test {
namespace {

using namespace std::chrono_literals;

// The UI thread of a test: posted tasks wait in a queue until Pump runs them.
class QueueHost final : public StepHost {
public:
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void PostToUi(std::function<void()> task) override
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    void RedrawShownMatrix() override {}

    // Runs queued tasks until done() holds or two seconds pass.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::function<void()> task;
            {
                std::lock_guard lock(m_mutex);
                if (!m_tasks.empty()) {
                    task = std::move(m_tasks.front());
                    m_tasks.pop_front();
                }
            }
            if (task)
                task();
            else
                std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::vector<std::string> messages;

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

// Every element array over the used frame and its margin, field by field.
std::vector<Byte> Snapshot(const ProcessorState& st)
{
    const int rows = std::min(st.m_nFrameRows + 2, kFrameStore);
    const int cols = std::min(st.m_nFrameCols + 2, kFrameStore);
    std::vector<Byte> out;
    auto take = [&](const auto& arr) {
        for (int i = 0; i < rows; ++i) {
            const Byte* p = reinterpret_cast<const Byte*>(&arr[i][0]);
            out.insert(out.end(), p, p + cols * sizeof arr[0][0]);
        }
    };
    take(st.m_buffer);
    take(st.m_mediumA);
    take(st.m_trigB);
    take(st.m_linkB);
    take(st.m_trigC);
    take(st.m_linkC);
    return out;
}

// The literal state at every checkpoint position of the fifteen steps.
class Recorder final : public StepGate {
public:
    explicit Recorder(const ProcessorState& st) : m_st(st) {}
    bool Before(int, int) override
    {
        stops.push_back(Snapshot(m_st));
        return true;
    }
    std::vector<std::vector<Byte>> stops;

private:
    const ProcessorState& m_st;
};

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
    Recorder rec(*literal);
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
        ASSERT_TRUE(Snapshot(processor.State()) == rec.stops[k]);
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
