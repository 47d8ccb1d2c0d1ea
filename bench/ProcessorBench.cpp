// What the processor's readers pay after a run on a 1000 x 1000 frame: the
// buffer alone for "Показать результат", against the whole write-back the view
// paid before.
#include <benchmark/benchmark.h>

#include <memory>

#include "RandomFrame.h"
#include "morvek2/engine/StepRun.h"
#include "morvek2/processor/Processor.h"

namespace morvek2::bench {
namespace {

NullHost g_hostForRuns;
NullStepHost g_stepHost;

// The marks as the result picture visits them.
int CountMarks(const ProcessorState& st)
{
    int n = 0;
    for (int i = 0; i < st.m_nFrameRows; ++i)
        for (int j = 0; j < st.m_nFrameCols; ++j)
            n += st.m_buffer[i][j] == 1;
    return n;
}

// "Параллельный алгоритм" then what "Показать результат" reads; arrays
// names the arrays the read brings up to date.
void ShowResult(benchmark::State& state, int side, StateArrays arrays)
{
    auto processor = std::make_unique<Processor>(g_stepHost);
    LoadRandom(processor->Change(), side, 7);
    int marks = 0;
    for (auto _ : state) {
        processor->InitMedia(g_hostForRuns);
        processor->RunParallel(g_hostForRuns);
        marks = CountMarks(processor->Observe(arrays));
        benchmark::DoNotOptimize(marks);
    }
    state.counters["marks"] = marks;
}

const bool g_registered = [] {
    auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    ms(benchmark::RegisterBenchmark("BM_ShowResult/fast/20", ShowResult, 20, StateArrays::Buffer));
    // The same with every array written back, as before the reads were lazy.
    ms(benchmark::RegisterBenchmark("BM_ShowResult/fast/20/whole", ShowResult, 20, StateArrays::All));
    return true;
}();

}  // namespace
}  // namespace morvek2::bench
