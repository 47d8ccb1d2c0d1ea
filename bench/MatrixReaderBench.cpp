// Reading matrix text files of a 1000 x 1000 frame: the whole reader from the
// file and the tokenizer alone over bytes already in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "RandomFrame.h"
#include "morvek2/io/MatrixText.h"

namespace morvek2::bench {
namespace {

// Random digits, one line per row; spaced like "0 1 0" with CR LF when asked.
std::string FrameText(int side, bool spaced)
{
    // Seeded alike for both layouts, so the spaced and the dense text hold the same matrix.
    std::mt19937 random(7);
    std::string text;
    // Enough for the whole text without regrowth: a spaced side of 1000 takes 1000 * (2000 + 2) =
    // 2,002,000 bytes, exactly the amount reserved.
    text.reserve(static_cast<size_t>(side) * static_cast<size_t>(side) * (spaced ? 2 : 1) + 2 * side);
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            text += static_cast<char>('0' + (random() & 1));
            if (spaced)
                text += ' ';
        }
        text += spaced ? "\r\n" : "\n";
    }
    return text;
}

std::filesystem::path FrameFile(int side, bool spaced)
{
    auto path = std::filesystem::temp_directory_path() / ("morvek2-bench-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(side) + (spaced ? "-spaced" : "") + ".bit");
    std::ofstream(path, std::ios::binary) << FrameText(side, spaced);
    return path;
}

void BM_ReadMatrixFile(benchmark::State& state)
{
    const bool spaced = state.range(1) != 0;
    const auto path = FrameFile(static_cast<int>(state.range(0)), spaced);
    // Allocated once and reused, so the loop does not time the creation of the result object.
    auto text = std::make_unique<MatrixText>();
    for (auto _ : state) {
        ReadMatrixFile(path, *text);
        benchmark::DoNotOptimize(text->rows);
    }
    // The size is taken from the file itself, so this has to come before the removal.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadMatrixFile)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

// The tokenizer over a 1000 x 1000 frame in memory: into the frame of the
// state, as morvek2-find and the multi-object work read it (every row
// stored), and into the 128 x 128 buffer of the program's own readers (the
// rows past it only counted). The counter rows is the rows stored.
void ParseIntoFrame(benchmark::State& state, bool spaced)
{
    const std::string bytes = FrameText(kFrameSide, spaced);
    auto st = ProcessorState::Create();
    MatrixSize size{};
    for (auto _ : state) {
        size = ParseMatrixText(bytes, &st->m_frame[0][0], kFrameStore, kMaxFrame);
        benchmark::DoNotOptimize(st->m_frame[kFrameSide - 1][kFrameSide - 1]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["rows"] = std::min(size.rows, kMaxFrame);
}

void ParseIntoBuffer(benchmark::State& state, bool spaced)
{
    const std::string bytes = FrameText(kFrameSide, spaced);
    auto text = std::make_unique<MatrixText>();
    for (auto _ : state) {
        ParseMatrixText(bytes, *text);
        benchmark::DoNotOptimize(text->rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["rows"] = std::min(text->rows, kMatrixFileLimit);
}

const bool g_registered = [] {
    auto us = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMicrosecond); };
    us(benchmark::RegisterBenchmark("BM_ParseMatrixText/1000/frame", ParseIntoFrame, false));
    us(benchmark::RegisterBenchmark("BM_ParseMatrixText/1000/frame/spaced", ParseIntoFrame, true));
    us(benchmark::RegisterBenchmark("BM_ParseMatrixText/1000/buffer128", ParseIntoBuffer, false));
    us(benchmark::RegisterBenchmark("BM_ParseMatrixText/1000/buffer128/spaced", ParseIntoBuffer, true));
    return true;
}();

}  // namespace
}  // namespace morvek2::bench
