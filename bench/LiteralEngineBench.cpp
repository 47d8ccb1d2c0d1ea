// Baseline of the literal engine: a 1000 x 1000 random frame with objects of
// 2 x 2, 20 x 20 and 128 x 128 planted in it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"

namespace morvek2::bench {
namespace {

// The place of a side in this list is the object number n used below, so this list, the corners
// and IndexOf must keep one order.
constexpr int kSides[] = {2, 20, 128};

struct Scene {
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    Byte objects[3][kMaxObject][kMaxObject] = {};

    Scene()
    {
        // The fixed seed gives each run of the program the same frame and objects.
        std::mt19937 rng(20261220);
        std::bernoulli_distribution bit(0.5);
        for (int i = 0; i < kMaxFrame; ++i)
            for (int j = 0; j < kMaxFrame; ++j)
                st->m_frame[i][j] = bit(rng) ? 1 : 0;
        // The squares must lie inside the frame and apart, or a later object would overwrite an
        // earlier one. The largest covers rows 800 to 927 and columns 200 to 327.
        const int corners[3][2] = {{100, 100}, {400, 700}, {800, 200}};
        for (int n = 0; n < 3; ++n)
            for (int r = 0; r < kSides[n]; ++r)
                for (int k = 0; k < kSides[n]; ++k) {
                    objects[n][r][k] = bit(rng) ? 1 : 0;
                    st->m_frame[corners[n][0] + r][corners[n][1] + k] = objects[n][r][k];
                }
        st->m_nFrameRows = st->m_nFrameCols = kMaxFrame;
    }

    // Object n with a mask of zeros: every element is compared.
    ProcessorState& With(int n)
    {
        // The whole store is rewritten, so nothing of a larger object stays behind when a smaller
        // one follows.
        for (int r = 0; r < kObjectStore; ++r)
            for (int k = 0; k < kObjectStore; ++k) {
                st->m_object[r][k] = (r < kSides[n] && k < kSides[n]) ? objects[n][r][k] : 0;
                st->m_mask[r][k] = 0;
            }
        st->m_nObjRows = st->m_nObjCols = st->m_nMaskRows = st->m_nMaskCols = kSides[n];
        return *st;
    }
};

Scene& TheScene()
{
    // Built on the first call and then shared, so each benchmark picks its object through With
    // before it starts.
    static Scene scene;
    return scene;
}

// At least the planted one; shown so that a run that finds nothing stands out.
double Occurrences(const ProcessorState& st)
{
    int n = 0;
    for (int i = 0; i < st.m_nFrameRows; ++i)
        for (int j = 0; j < st.m_nFrameCols; ++j)
            n += st.m_buffer[i][j];
    return n;
}

// Any side other than 2 and 20 gives the last object.
int IndexOf(int side) { return side == 2 ? 0 : side == 20 ? 1 : 2; }

void BM_InitMedia(benchmark::State& state)
{
    ProcessorState& st = TheScene().With(0);
    NullHost host;
    for (auto _ : state) {
        InitMedia(st, host);
        // Makes the compiler assume that memory is read here, so it cannot drop the stores of the
        // timed call.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InitMedia)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PollFrame(benchmark::State& state)
{
    ProcessorState& st = TheScene().With(1);
    NullHost host;
    // The setup is done once and not timed; the loop repeats the poll on the window taken at 0, 0.
    InitMedia(st, host);
    TakeWindow(st, 0, 0);
    for (auto _ : state) {
        PollFrame(st, host);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RunParallel(benchmark::State& state)
{
    ProcessorState& st = TheScene().With(IndexOf(static_cast<int>(state.range(0))));
    NullHost host;
    for (auto _ : state) {
        // Each run starts from freshly initialized media, and the pause keeps that work out of the
        // figure.
        state.PauseTiming();
        InitMedia(st, host);
        state.ResumeTiming();
        RunParallel(st, host);
        benchmark::ClobberMemory();
    }
    // Counted after the loop, so it is not timed and shows what the last iteration left.
    state.counters["occurrences"] = Occurrences(st);
}
BENCHMARK(BM_RunParallel)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// One iteration per repetition stops the library from repeating a long run to fill its minimum
// time; the aggregates come from the five repetitions.
BENCHMARK(BM_RunParallel)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunParallel)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_RunSequential(benchmark::State& state)
{
    ProcessorState& st = TheScene().With(IndexOf(static_cast<int>(state.range(0))));
    NullHost host;
    for (auto _ : state) {
        state.PauseTiming();
        InitMedia(st, host);
        state.ResumeTiming();
        RunSequential(st, host);
        benchmark::ClobberMemory();
    }
    state.counters["occurrences"] = Occurrences(st);
}
BENCHMARK(BM_RunSequential)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunSequential)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// As in the parallel case, the largest object gets three repetitions.
BENCHMARK(BM_RunSequential)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace morvek2::bench
