#include "morvek2/engine/StepRun.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "morvek2/engine/Recognition.h"

namespace morvek2 {

namespace {

Byte LoadFlag(const Byte& flag)
{
    return std::atomic_ref<Byte>(const_cast<Byte&>(flag)).load(std::memory_order_relaxed);
}

}  // namespace

unsigned CheckpointMask(ConstProcessorControls st)
{
    unsigned mask = 0;
    for (int k = 0; k < kCheckpointCount; ++k)
        if (LoadFlag(st.m_bCheckpoint[k]) != 0)
            mask |= 1u << k;
    return mask;
}

void SetCheckpointMask(ProcessorControls st, unsigned mask)
{
    for (int k = 0; k < kCheckpointCount; ++k)
        std::atomic_ref<Byte>(st.m_bCheckpoint[k]).store((mask >> k) & 1u, std::memory_order_relaxed);
}

// Shared by the run object, its worker and the tasks they post; a task that
// finds its run cancelled does nothing.
struct StepRun::Sync {
    std::mutex mutex;
    std::condition_variable wake;
    StepRunState state = StepRunState::Running;
    bool cancel = false;
    bool resume = false;
    int pauses = 0;
    StepPause pausedAt;
    std::atomic<bool> repaintPending{false};
    StepRun* owner = nullptr;

    bool Cancelled()
    {
        std::lock_guard lock(mutex);
        return cancel;
    }
};

// The worker's view of the host: repaint requests go to the UI thread, at most
// one queued at a time; the worker shows no cursor and no message.
class StepRun::WorkerHost final : public EngineHost {
public:
    WorkerHost(std::shared_ptr<Sync> sync, StepHost& host) : m_sync(std::move(sync)), m_host(host) {}

    void ShowMessage(std::string_view) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void RequestRepaint() override
    {
        if (m_sync->repaintPending.exchange(true))
            return;
        m_host.PostToUi([sync = m_sync, &host = m_host] {
            sync->repaintPending = false;
            if (!sync->Cancelled())
                host.RequestRepaint();
        });
    }

private:
    std::shared_ptr<Sync> m_sync;
    StepHost& m_host;
};

// Decides at each checkpoint position whether to pause, and pauses.
class StepRun::Gate final : public StepGate {
public:
    Gate(std::shared_ptr<Sync> sync, ProcessorState& st, StepHost& host, StepOperations& ops)
        : m_sync(std::move(sync)), m_st(st), m_host(host), m_ops(ops)
    {
    }

    void Counters(int u, int s) override
    {
        m_u = u;
        m_s = s;
    }

    bool Before(int firstStep, int lastStep) override
    {
        if (m_sync->Cancelled())
            return false;
        bool set = false;
        for (int k = firstStep; k <= lastStep; ++k)
            set = set || LoadFlag(m_st.m_bCheckpoint[k - 1]) != 0;
        if (!set)
            return true;

        // Decided on the flags as read just now: however they change later,
        // the redraw finds the state of this very moment.
        m_ops.MakeObservable(m_st);

        // The redraw happens on the UI thread; the pause starts once it is
        // done, so the worker waits through both.
        const StepPause at{firstStep, lastStep, m_u, m_s};
        m_host.PostToUi([sync = m_sync, &st = m_st, &host = m_host, at] {
            if (sync->Cancelled())
                return;
            if (st.m_bStepping != 0) {
                WaitCursor wait(host);
                host.RedrawShownMatrix();
            }
            std::lock_guard lock(sync->mutex);
            if (sync->cancel)
                return;
            sync->state = StepRunState::Paused;
            sync->pausedAt = at;
            ++sync->pauses;
        });

        std::unique_lock lock(m_sync->mutex);
        m_sync->wake.wait(lock, [this] { return m_sync->resume || m_sync->cancel; });
        if (m_sync->cancel)
            return false;
        m_sync->resume = false;
        return true;
    }

private:
    std::shared_ptr<Sync> m_sync;
    ProcessorState& m_st;
    StepHost& m_host;
    StepOperations& m_ops;
    int m_u = 0;
    int m_s = 0;
};

StepRun::StepRun(ProcessorState& st, StepHost& host, StepOperations& ops) : m_st(st), m_host(host), m_ops(ops) {}

StepRun::~StepRun() { Abandon(); }

// The worker holds its own share of the run's sync, whatever happens to the run object.
void StepRun::Work(std::shared_ptr<Sync> sync,  // NOLINT(performance-unnecessary-value-param)
                   ProcessorState& st, StepHost& host, StepOperations& ops)
{
    WorkerHost workerHost(sync, host);
    Gate gate(sync, st, host, ops);
    const bool completed = RunParallelSteps(st, workerHost, ops, &gate);
    // Finished or abandoned, the arrays now hold where the run got to; the UI
    // thread looks only after this (the posted end, or Abandon's join).
    ops.MakeObservable(st);
    if (!completed)
        return;
    {
        std::lock_guard lock(sync->mutex);
        if (sync->cancel)
            return;
        sync->state = StepRunState::Finishing;
    }
    host.PostToUi([sync] {
        StepRun* run = nullptr;
        {
            std::lock_guard lock(sync->mutex);
            if (sync->cancel)
                return;
            run = sync->owner;
        }
        run->Finish();
    });
}

// Steps 13 and 14 of the worker, on the UI thread.
void StepRun::Finish()
{
    const std::shared_ptr<Sync> sync = m_sync;
    m_host.RequestRepaint();
    m_host.ShowMessage(kAlgorithmFinishedMessage);
    // Stopped, restarted or destroyed while the message was open: each of
    // these cancels the run, and this object may be gone, so nothing of it is
    // touched before the check.
    if (sync->Cancelled())
        return;
    m_host.RequestRepaint();
    if (m_worker.joinable())
        m_worker.join();
    {
        std::lock_guard lock(sync->mutex);
        sync->state = StepRunState::Idle;
    }
    m_st.m_bEnableShowResult = 1;
    m_st.m_bEnableLoadFrame = 1;
    m_st.m_bEnableLoadObject = 1;
    m_st.m_bEnableLoadMask = 1;
    m_st.m_bEnableParallel = 1;
    m_st.m_bEnableSequential = 1;
    m_st.m_bStepping = 0;
    m_st.m_bEnableStop = 0;
    m_st.m_bEnableNextStep = 0;
    m_st.m_pStepThread = nullptr;
}

void StepRun::Abandon()
{
    if (m_sync) {
        std::lock_guard lock(m_sync->mutex);
        m_sync->cancel = true;
        m_sync->state = StepRunState::Idle;
        m_sync->wake.notify_all();
    }
    if (m_worker.joinable())
        m_worker.join();
    if (m_st.m_pStepThread == this)
        m_st.m_pStepThread = nullptr;
}

bool StepRun::Start()
{
    Abandon();

    m_st.m_bEnableParallel = 0;
    m_st.m_bEnableSequential = 0;
    m_st.m_bStepping = 1;
    m_st.m_bEnableStop = 1;
    m_st.m_bEnableNextStep = 1;
    m_st.m_bEnableLoadFrame = 0;
    m_st.m_bEnableLoadObject = 0;
    m_st.m_bEnableLoadMask = 0;
    m_ops.InitMedia(m_st, m_host);
    if (CheckSizes(m_st, m_host) != 0) {
        m_ops.MakeObservable(m_st);
        // No worker: the two commands would have nothing to act on.
        m_st.m_bEnableStop = 0;
        m_st.m_bEnableNextStep = 0;
        return false;
    }

    m_sync = std::make_shared<Sync>();
    m_sync->owner = this;
    m_st.m_pStepThread = this;
    m_worker = std::thread(&StepRun::Work, m_sync, std::ref(m_st), std::ref(m_host), std::ref(m_ops));
    return true;
}

void StepRun::NextStep()
{
    if (!m_sync)
        return;
    std::lock_guard lock(m_sync->mutex);
    if (m_sync->state != StepRunState::Paused)
        return;
    m_sync->state = StepRunState::Running;
    m_sync->resume = true;
    m_sync->wake.notify_all();
}

void StepRun::Stop()
{
    if (!m_worker.joinable())
        return;
    Abandon();
    m_st.m_bEnableShowResult = 0;
    m_st.m_bStepping = 1;
    m_st.m_bEnableStop = 0;
    m_st.m_bEnableNextStep = 0;
    m_st.m_bEnableLoadFrame = 1;
    m_st.m_bEnableLoadObject = 1;
    m_st.m_bEnableLoadMask = 1;
    m_st.m_bEnableParallel = 1;
    m_st.m_bEnableSequential = 1;
}

StepRunState StepRun::State() const
{
    if (!m_sync)
        return StepRunState::Idle;
    std::lock_guard lock(m_sync->mutex);
    return m_sync->state;
}

int StepRun::PauseCount() const
{
    if (!m_sync)
        return 0;
    std::lock_guard lock(m_sync->mutex);
    return m_sync->pauses;
}

std::optional<StepPause> StepRun::PausedAt() const
{
    if (!m_sync)
        return std::nullopt;
    std::lock_guard lock(m_sync->mutex);
    if (m_sync->state != StepRunState::Paused)
        return std::nullopt;
    return m_sync->pausedAt;
}

}  // namespace morvek2
