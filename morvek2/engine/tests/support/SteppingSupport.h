#pragma once
// The stepping run's tests: a UI thread to pump, and the literal state at every
// checkpoint position to compare another run's pauses with.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/StepOperations.h"
#include "morvek2/engine/StepRun.h"

namespace morvek2::test {

// Plays the UI thread for StepRun: posted tasks wait in a queue until the test pumps
// them. Counts what the run asks of the view.
class QueueHost final : public StepHost {
public:
    void PostToUi(std::function<void()> task) override
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_posted.notify_all();
    }
    void RedrawShownMatrix() override
    {
        ++redraws;
        redrawsUnderWaitCursor += waitDepth > 0 ? 1 : 0;
        if (onRedraw)
            onRedraw();
    }
    void ShowMessage(std::string_view text) override
    {
        if (onMessage)
            onMessage();
        messages.emplace_back(text);
    }
    void RequestRepaint() override { ++repaints; }
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override { --waitDepth; }

    // Runs queued tasks until done() holds; false after the timeout.
    template <class Done>
    bool PumpUntil(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            RunQueued();
            if (done())
                return true;
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_until(lock, end, [this] { return !m_tasks.empty(); }))
                return false;
        }
    }
    // Keeps pumping for a while, whatever comes.
    void PumpFor(std::chrono::milliseconds span)
    {
        PumpUntil([] { return false; }, span);
    }

    std::vector<std::string> messages;
    // Runs inside each message box, before it closes, as a nested event loop would.
    std::function<void()> onMessage;
    // Runs at each redraw of a pause.
    std::function<void()> onRedraw;
    int redraws = 0;
    int redrawsUnderWaitCursor = 0;
    int repaints = 0;
    int waitDepth = 0;

private:
    void RunQueued()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(m_mutex);
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};

// Every element array a step can write, over the used frame and its margin.
inline std::vector<Byte> ElementArrays(const ProcessorState& st)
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

// The same and the object and mask windows: everything a step can write.
inline std::vector<Byte> ElementArraysAndWindows(const ProcessorState& st)
{
    std::vector<Byte> out = ElementArrays(st);
    const Byte* w = &st.m_winObject[0][0];
    out.insert(out.end(), w, w + 4);
    w = &st.m_winMask[0][0];
    out.insert(out.end(), w, w + 4);
    return out;
}

// One checkpoint position of a run: the steps it lies between and the state there.
struct Stop {
    int first, last;
    std::vector<Byte> state;
};

// Records the state at every checkpoint position of a run, as the snapshot takes it.
class Recorder final : public StepGate {
public:
    using Snapshot = std::vector<Byte> (*)(const ProcessorState&);
    Recorder(const ProcessorState& st, Snapshot snapshot) : m_st(st), m_snapshot(snapshot) {}
    bool Before(int first, int last) override
    {
        stops.push_back({first, last, m_snapshot(m_st)});
        return true;
    }
    std::vector<Stop> stops;

private:
    const ProcessorState& m_st;
    Snapshot m_snapshot;
};

}  // namespace morvek2::test
