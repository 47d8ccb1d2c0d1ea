// The fast engine beside the plain bit-packed matcher on the same 1000 x 1000
// frames, in one run, so their ratio holds however busy the machine is. Both
// start from the frame's bytes: the engine's InitMedia and run against the
// matcher's packing and match; the multi-object pair runs twenty objects,
// packing the frame for each, and ends with the marks (no write-back).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PlainMatcher.h"
#include "RandomFrame.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/fastengine/MultiObject.h"

namespace morvek2::bench {
namespace {

constexpr int kSide = 1000;
constexpr int kMultiObjects = 20;

NullHost g_host;

struct Bench {
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    FastEngine engine{*st};
    PlainMatcher plain;
    std::vector<Localization> marks = std::vector<Localization>(kSide * kSide);
};

Bench& TheBench()
{
    static Bench b;
    return b;
}

// A random frame of the density (in percent), a random object of it with
// maskPct don't-care elements, planted five times.
void LoadWorkload(ProcessorState& st, int density, int side, int maskPct)
{
    std::mt19937 rng(static_cast<unsigned>(density * 1000 + side * 10 + maskPct));
    std::uniform_int_distribution<int> pct(0, 99);
    st.m_nFrameRows = st.m_nFrameCols = kSide;
    st.m_nObjRows = st.m_nObjCols = st.m_nMaskRows = st.m_nMaskCols = side;
    st.m_bFrameLoaded = 1;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            st.m_frame[i][j] = pct(rng) < density ? 1 : 0;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k) {
            st.m_object[r][k] = pct(rng) < density ? 1 : 0;
            st.m_mask[r][k] = pct(rng) < maskPct ? 1 : 0;
        }
    for (int p = 0; p < 5; ++p) {
        const int top = static_cast<int>(rng() % (kSide - side + 1));
        const int left = static_cast<int>(rng() % (kSide - side + 1));
        for (int r = 0; r < side; ++r)
            for (int k = 0; k < side; ++k)
                st.m_frame[top + r][left + k] = st.m_object[r][k];
    }
}

int FastMarks(Bench& b, int max)
{
    b.engine.InitMedia(g_host);
    b.engine.RunParallel(g_host);
    return b.engine.CollectMarks(b.marks.data(), max);
}

// Both must mark the same positions, or the timing compares nothing.
bool SameMarks(Bench& b)
{
    const int n = FastMarks(b, static_cast<int>(b.marks.size()));
    std::vector<Localization> fast(b.marks.begin(), b.marks.begin() + n);
    b.plain.Pack(*b.st);
    b.plain.Prepare(*b.st);
    const int m = b.plain.Match(b.marks.data(), static_cast<int>(b.marks.size()));
    if (n != m)
        return false;
    for (int k = 0; k < n; ++k)
        if (fast[k].x != b.marks[k].x || fast[k].y != b.marks[k].y)
            return false;
    return true;
}

void Single(benchmark::State& state, bool fast, int density, int side, int maskPct)
{
    Bench& b = TheBench();
    LoadWorkload(*b.st, density, side, maskPct);
    if (!SameMarks(b)) {
        state.SkipWithError("the engine and the plain matcher disagree");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        if (fast) {
            found = FastMarks(b, kMaxLocalizations);
        } else {
            // The object stays: the matcher keeps its elements from one frame to the next.
            b.plain.Pack(*b.st);
            found = std::min(b.plain.Match(b.marks.data(), kMaxLocalizations), kMaxLocalizations);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["marks"] = found;
}

// Twenty random 20 x 20 objects, each drawn five times on a 40-element grid of
// an empty frame and compared by its ones only, as catalogue objects are.
struct MultiScene {
    std::vector<std::vector<Byte>> objects;
};

MultiScene LoadMulti(ProcessorState& st)
{
    constexpr int side = 20;
    std::mt19937 rng(11);
    MultiScene scene{PlantObjectsOnAGrid(st, kMultiObjects, side, rng)};
    return scene;
}

void PutObject(ProcessorState& st, const std::vector<Byte>& obj)
{
    constexpr int side = 20;
    st.m_nObjRows = st.m_nObjCols = st.m_nMaskRows = st.m_nMaskCols = side;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k) {
            st.m_object[r][k] = obj[r * side + k];
            st.m_mask[r][k] = static_cast<Byte>(1 - obj[r * side + k]);
        }
}

void Multi(benchmark::State& state, bool fast)
{
    Bench& b = TheBench();
    const MultiScene scene = LoadMulti(*b.st);
    b.st->m_nMultiVariant = 0;
    auto load = [&](int k) {
        PutObject(*b.st, scene.objects[k]);
        return true;
    };
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int k = 0; k < kMultiObjects; ++k) {
            if (fast) {
                b.engine.InitMedia(g_host);
                RecognizeObject(b.engine, *b.st, g_host, k, load);
                found += b.engine.CollectMarks(b.st->m_recognized[k], kMaxLocalizations);
            } else {
                load(k);
                b.plain.Pack(*b.st);
                b.plain.Prepare(*b.st);
                found += std::min(b.plain.Match(b.st->m_recognized[k], kMaxLocalizations), kMaxLocalizations);
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["localizations"] = found;
}

const bool g_registered = [] {
    for (int density : {50, 5})
        for (int side : {2, 20, 128})
            for (int maskPct : {0, 30})
                for (bool fast : {true, false}) {
                    const std::string name = std::string("BM_SideBySide/") + (fast ? "fast" : "plain") + "/d" +
                                             std::to_string(density) + "/" + std::to_string(side) + "/mask" +
                                             std::to_string(maskPct);
                    benchmark::RegisterBenchmark(name.c_str(), Single, fast, density, side, maskPct)
                        ->Unit(benchmark::kMillisecond);
                }
    for (bool fast : {true, false})
        benchmark::RegisterBenchmark((std::string("BM_SideBySide/") + (fast ? "fast" : "plain") + "/multi20").c_str(),
                                     Multi, fast)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace morvek2::bench
