/*
 * Tasks posted from another thread collect in a mutex-guarded queue and run on whichever thread
 * calls PumpUntil. The message list and the hooks have no lock, so redraws and messages must
 * arrive on that pumping thread, normally from inside a posted task.
 */
#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "morvek2/engine/StepRun.h"

namespace morvek2::test {

// Plays the UI thread for StepRun: posted tasks wait until pumped.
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
        if (onRedraw)
            onRedraw();
    }
    void ShowMessage(std::string_view text) override
    {
        messages.emplace_back(text);
        if (onMessage)
            onMessage();
    }
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    template <class Done>
    bool PumpUntil(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // Empties the queue before asking done, so the condition is judged with no known task
            // pending.
            for (;;) {
                std::function<void()> task;
                {
                    std::lock_guard lock(m_mutex);
                    if (m_tasks.empty())
                        break;
                    task = std::move(m_tasks.front());
                    m_tasks.pop_front();
                }
                // Runs with the mutex released: the task may post again, or pump again from
                // onMessage, without deadlock.
                task();
            }
            if (done())
                return true;
            std::unique_lock lock(m_mutex);
            // The predicate catches a task posted since the queue was emptied. A timeout returns
            // false without asking done again.
            if (!m_posted.wait_until(lock, end, [this] { return !m_tasks.empty(); }))
                return false;
        }
    }

    std::vector<std::string> messages;
    std::function<void()> onRedraw;
    // Runs inside each message box, as a nested event loop would.
    std::function<void()> onMessage;

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace morvek2::test
