// The view's pictures of a random 1000 x 1000 frame after a run, on the
// canvases the view makes for a 1600 x 1200 screen: the renderer alone, the
// whole display command as the menu runs it (without the window's paint), and
// a scroll step of a canvas that holds only the window's part.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRect>
#include <memory>

#include "../RandomFrame.h"
#include "DisplayCommands.h"
#include "MatrixRenderer.h"
#include "morvek2/engine/StepRun.h"

namespace morvek2::bench {
namespace {

constexpr QSize kScreen(1600, 1200);

// A processor after "Параллельный алгоритм" with a 20 x 20 object, and the
// view's canvases at the given scale.
struct ViewScene {
    explicit ViewScene(int scale) : canvases(kScreen)
    {
        LoadRandom(processor.Change(), 20, 7);
        processor.InitMedia(host);
        processor.RunParallel(host);
        platform::Canvas::SetDefaultScale(scale);
        canvases.Create(processor.Controls());
        platform::Canvas::SetDefaultScale(1);
    }

    NullStepHost stepHost;
    NullHost host;
    Processor processor{stepHost};
    ObjectCatalogue catalogue;
    ViewCanvases canvases;
    MorvekContext ctx{processor, catalogue, canvases, host, [] {}, nullptr};
};

void DrawMatrix(benchmark::State& state, int showIndex, int scale)
{
    auto scene = std::make_unique<ViewScene>(scale);
    platform::Canvas& canvas = scene->canvases.m_canvas;
    const DrawingResources& res = scene->canvases.Resources();
    const StateArrays arrays = showIndex == kShowA ? StateArrays::MediumA : StateArrays::MediumB;
    const ProcessorState& st = scene->processor.Observe(arrays);
    scene->canvases.Clear(st);
    for (auto _ : state) {
        if (showIndex == kShowA)
            DrawMediumAValues(canvas, st);
        else
            DrawLinkValues(canvas, res, st, LinkMedium::B);
        benchmark::DoNotOptimize(canvas.GetPixel(10, 10));
    }
    state.counters["scale"] = canvas.Scale();
}

// kShowCount stands for "Показать результат".
void ShowCommand(benchmark::State& state, int showIndex, int scale)
{
    auto scene = std::make_unique<ViewScene>(scale);
    for (auto _ : state) {
        if (showIndex == kShowCount)
            ShowResult(scene->ctx);
        else
            ShowMatrix(scene->ctx, showIndex);
        benchmark::DoNotOptimize(scene->canvases.m_canvas.GetPixel(10, 10));
    }
    state.counters["scale"] = scene->canvases.m_canvas.Scale();
}

// Scrolling a shown medium on a 1600 x 1200 screen: the frame-sized canvas
// holds the window's part, drawn again from the picture at each step.
void ScrollShown(benchmark::State& state, int showIndex, int scale)
{
    auto scene = std::make_unique<ViewScene>(scale);
    const QRect window(0, 0, 1580, 1100);
    scene->canvases.ReCreate(scene->processor.Controls());
    scene->canvases.ShowArea(window);
    ShowMatrix(scene->ctx, showIndex);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 200;
        scene->canvases.ShowArea(window.translated(5000 + 40 * step, 3000 + 30 * step));
        benchmark::DoNotOptimize(scene->canvases.m_canvas.HeldBytes());
    }
    state.counters["scale"] = scene->canvases.m_canvas.Scale();
}

void Register()
{
    auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    for (const int scale : {1, 2}) {
        const std::string suffix = scale == 1 ? "" : "/scale2";
        ms(benchmark::RegisterBenchmark(("BM_DrawMatrix/A/1000" + suffix).c_str(), DrawMatrix, kShowA, scale));
        ms(benchmark::RegisterBenchmark(("BM_DrawMatrix/B/1000" + suffix).c_str(), DrawMatrix, kShowB, scale));
        ms(benchmark::RegisterBenchmark(("BM_ScrollShown/A/1000" + suffix).c_str(), ScrollShown, kShowA, scale));
        ms(benchmark::RegisterBenchmark(("BM_ScrollShown/B/1000" + suffix).c_str(), ScrollShown, kShowB, scale));
        const std::pair<const char*, int> commands[] = {
            {"A", kShowA}, {"B", kShowB}, {"C", kShowC}, {"buffer", kShowBuffer}, {"result", kShowCount}};
        for (const auto& [name, index] : commands)
            ms(benchmark::RegisterBenchmark(("BM_ShowCommand/" + std::string(name) + "/1000" + suffix).c_str(),
                                            ShowCommand, index, scale));
    }
}

}  // namespace
}  // namespace morvek2::bench

// Fonts need the application object; no window is shown.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    morvek2::bench::Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
