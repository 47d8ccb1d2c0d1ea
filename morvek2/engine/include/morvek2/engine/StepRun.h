#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/StepOperations.h"

namespace morvek2 {

// What a stepping run needs of the view besides EngineHost. Everything of
// EngineHost, and RedrawShownMatrix, is called on the UI thread only.
class StepHost : public EngineHost {
public:
    // Queues task to run later on the UI thread. Called from the worker too;
    // must not run the task inline.
    virtual void PostToUi(std::function<void()> task) = 0;
    // Redraws the shown matrix as a checkpoint does.
    virtual void RedrawShownMatrix() = 0;
};

// For owners of a stepping run that never step (tools, benchmarks, tests of
// other commands): shows nothing and drops what is posted.
class NullStepHost final : public StepHost {
public:
    void ShowMessage(std::string_view) override {}
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void PostToUi(std::function<void()>) override {}
    void RedrawShownMatrix() override {}
};

enum class StepRunState { Idle, Running, Paused, Finishing };

// Where a paused run stands: before step firstStep (a pair that shares one pause
// has lastStep = firstStep + 1), with the row-pair counter u and the column-pair
// counter s of that moment.
struct StepPause {
    int firstStep = 0;
    int lastStep = 0;
    int u = 0;
    int s = 0;
};

// The checkpoint flags as the dialog exchanges them: bit k-1 is step k.
// Safe while a worker reads them.
unsigned CheckpointMask(ConstProcessorControls st);
void SetCheckpointMask(ProcessorControls st, unsigned mask);

inline constexpr const char* kAlgorithmFinishedMessage = "Алгоритм закончен";

// The fifteen steps on a worker thread with pauses at the set checkpoints.
// All members are called on the UI thread. The worker never draws and never
// calls the host: at a checkpoint it posts the redraw to the UI thread and
// waits until "Следующий шаг" resumes it. Before each such redraw, and when
// its run ends or is abandoned, it has the operations make their state
// observable in the arrays. Once abandoned it never touches the state again.
class StepRun {
public:
    StepRun(ProcessorState& st, StepHost& host, StepOperations& ops = LiteralOperations());
    ~StepRun();
    StepRun(const StepRun&) = delete;
    StepRun& operator=(const StepRun&) = delete;

    // Command 32792 "Пошаговый алгоритм". Returns whether a worker started
    // (false when CheckSizes refused). A worker of an earlier run is
    // abandoned first.
    bool Start();
    // Command 32793 "Следующий шаг": resumes a paused worker; lost otherwise.
    void NextStep();
    // Command 32795 "Остановить алгоритм". Returns once the worker has ended;
    // does nothing when there is no worker.
    void Stop();

    StepRunState State() const;
    bool HasWorker() const { return m_worker.joinable(); }
    // Pauses of the current or last run.
    int PauseCount() const;
    // Where the run waits, while it is paused.
    std::optional<StepPause> PausedAt() const;

private:
    struct Sync;
    class Gate;
    class WorkerHost;

    void Abandon();
    void Finish();
    static void Work(std::shared_ptr<Sync> sync, ProcessorState& st, StepHost& host, StepOperations& ops);

    ProcessorState& m_st;
    StepHost& m_host;
    StepOperations& m_ops;
    std::shared_ptr<Sync> m_sync;
    std::thread m_worker;
};

}  // namespace morvek2
