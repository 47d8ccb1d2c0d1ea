// Timings of the fast engine against the literal one on a 1000 x 1000 frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <memory>
#include <random>
#include <vector>

#include "RandomFrame.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/fastengine/MultiObject.h"
#include "morvek2/io/MatrixFiles.h"

namespace morvek2::bench {
namespace {

NullHost g_host;

ProcessorState& Shared()
{
    static std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    return *st;
}

FastEngine& SharedEngine()
{
    static FastEngine engine(Shared());
    return engine;
}

// An all-zero frame and an object of few ones, everything compared. With
// distinct, every object row but the last has its own don't-care element, so
// no two rows are alike and every row matches the blank frame: nothing ends
// early and nothing is shared.
void LoadBlank(ProcessorState& st, int side, bool distinct)
{
    if (side < 1 || side > kMaxObject)
        return;
    st.m_nFrameRows = st.m_nFrameCols = kFrameSide;
    st.m_nObjRows = st.m_nObjCols = st.m_nMaskRows = st.m_nMaskCols = side;
    st.m_bFrameLoaded = 1;
    for (int i = 0; i < kFrameSide; ++i)
        for (int j = 0; j < kFrameSide; ++j)
            st.m_frame[i][j] = 0;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k) {
            st.m_object[r][k] = 0;
            st.m_mask[r][k] = 0;
        }
    st.m_object[side - 1][side - 1] = 1;
    st.m_object[side - 1][0] = 1;
    if (distinct)
        for (int r = 0; r + 1 < side; ++r)
            st.m_mask[r][r] = 1;
}

void LiteralParallel(benchmark::State& state, int side)
{
    ProcessorState& st = Shared();
    LoadRandom(st, side, 7);
    InitMedia(st, g_host);
    for (auto _ : state) {
        state.PauseTiming();
        InitMedia(st, g_host);
        state.ResumeTiming();
        RunParallel(st, g_host);
    }
}

// InitMedia is timed too: the fast run needs it, and it is part of each command.
void FastParallel(benchmark::State& state, int side)
{
    ProcessorState& st = Shared();
    FastEngine& engine = SharedEngine();
    LoadRandom(st, side, 7);
    for (auto _ : state) {
        engine.InitMedia(g_host);
        engine.RunParallel(g_host);
    }
    engine.WriteBack();
}

void FastWriteBack(benchmark::State& state, int side)
{
    ProcessorState& st = Shared();
    FastEngine& engine = SharedEngine();
    LoadRandom(st, side, 7);
    for (auto _ : state) {
        state.PauseTiming();
        engine.InitMedia(g_host);
        engine.RunParallel(g_host);
        state.ResumeTiming();
        engine.WriteBack();
    }
}

void LiteralSequential(benchmark::State& state, int side)
{
    ProcessorState& st = Shared();
    LoadRandom(st, side, 7);
    for (auto _ : state) {
        state.PauseTiming();
        InitMedia(st, g_host);
        state.ResumeTiming();
        RunSequential(st, g_host);
    }
}

void FastSequential(benchmark::State& state, int side, int blank)
{
    ProcessorState& st = Shared();
    FastEngine& engine = SharedEngine();
    if (blank != 0)
        LoadBlank(st, side, blank == 2);
    else
        LoadRandom(st, side, 7);
    for (auto _ : state) {
        engine.InitMedia(g_host);
        engine.RunSequential(g_host);
    }
    engine.WriteBack();
}

// The lazy InitMedia: the frame packed into its bit plane, nothing else.
void FastInitMedia(benchmark::State& state)
{
    ProcessorState& st = Shared();
    FastEngine& engine = SharedEngine();
    LoadRandom(st, 2, 7);
    for (auto _ : state)
        engine.InitMedia(g_host);
    engine.WriteBack();
}

void FastPoll(benchmark::State& state)
{
    ProcessorState& st = Shared();
    FastEngine& engine = SharedEngine();
    LoadRandom(st, 2, 7);
    engine.InitMedia(g_host);
    engine.TakeWindow(st, 0, 0);
    for (auto _ : state)
        engine.PollFrame(st, g_host);
    engine.WriteBack();
}

// The loop of the multi-object run over a generated frame: twenty 20 x 20
// objects read from their text files, each drawn five times on a 40-element
// grid of an empty frame and compared by its ones only (the catalogue reader
// makes the mask the object's complement).
void FastMultiObject(benchmark::State& state, int side)
{
    ProcessorState& st = Shared();
    FastEngine& engine = SharedEngine();
    constexpr int kObjects = 20;
    std::mt19937 rng(11);
    const std::vector<std::vector<Byte>> objects = PlantObjectsOnAGrid(st, kObjects, side, rng);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("morvek2-bench-" + std::to_string(rng()) + "-" +
                                       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    for (int n = 0; n < kObjects; ++n) {
        std::ofstream file(dir / (std::to_string(n) + ".obj"));
        for (int r = 0; r < side; ++r) {
            for (int k = 0; k < side; ++k)
                file << (objects[n][r * side + k] != 0 ? '1' : '0');
            file << '\n';
        }
    }
    st.m_nMultiVariant = 0;
    auto load = [&](int n) { return LoadCatalogueObject(st, g_host, dir, std::to_string(n) + ".obj"); };
    int found = 0;
    for (auto _ : state) {
        RecognizeCatalogue(engine, st, g_host, kObjects, load);
        found = 0;
        for (const auto& slot : st.m_recognized)
            for (const Localization& loc : slot)
                found += loc.x != -1;
    }
    state.counters["localizations"] = found;
    std::filesystem::remove_all(dir);
}

// Names as the performance figures are quoted; medians come from
// --benchmark_repetitions.
const bool g_registered = [] {
    auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    ms(benchmark::RegisterBenchmark("BM_RunParallel/literal/20", LiteralParallel, 20));
    ms(benchmark::RegisterBenchmark("BM_RunParallel/fast/20", FastParallel, 20));
    ms(benchmark::RegisterBenchmark("BM_RunParallel/fast/2", FastParallel, 2));
    ms(benchmark::RegisterBenchmark("BM_RunParallel/fast/128", FastParallel, 128));
    ms(benchmark::RegisterBenchmark("BM_WriteBack/fast/20", FastWriteBack, 20));
    ms(benchmark::RegisterBenchmark("BM_RunSequential/literal/20", LiteralSequential, 20));
    ms(benchmark::RegisterBenchmark("BM_RunSequential/fast/20", FastSequential, 20, 0));
    ms(benchmark::RegisterBenchmark("BM_RunSequential/fast/20/blank", FastSequential, 20, 1));
    ms(benchmark::RegisterBenchmark("BM_RunSequential/fast/20/blank/distinct", FastSequential, 20, 2));
    ms(benchmark::RegisterBenchmark("BM_PollFrame/fast", FastPoll));
    ms(benchmark::RegisterBenchmark("BM_InitMedia/fast", FastInitMedia));
    ms(benchmark::RegisterBenchmark("BM_MultiObject/fast/20", FastMultiObject, 20));
    return true;
}();

}  // namespace
}  // namespace morvek2::bench
