// Reading matrix text files of a 1000 x 1000 frame: the whole reader from the
// file and the tokenizer alone over bytes already in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "morvek2/io/MatrixText.h"

namespace morvek2::bench {
namespace {

// Random digits, one line per row; spaced like "0 1 0" with CR LF when asked.
std::string FrameText(int side, bool spaced)
{
    std::mt19937 random(7);
    std::string text;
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
    const auto path =
        std::filesystem::temp_directory_path() /
        ("morvek2-bench-" + std::to_string(getpid()) + "-" + std::to_string(side) + (spaced ? "-spaced" : "") + ".bit");
    std::ofstream(path, std::ios::binary) << FrameText(side, spaced);
    return path;
}

void BM_ReadMatrixFile(benchmark::State& state)
{
    const bool spaced = state.range(1) != 0;
    const auto path = FrameFile(static_cast<int>(state.range(0)), spaced);
    auto text = std::make_unique<MatrixText>();
    for (auto _ : state) {
        ReadMatrixFile(path, *text);
        benchmark::DoNotOptimize(text->rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadMatrixFile)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

void BM_ParseMatrixText(benchmark::State& state)
{
    const std::string bytes = FrameText(static_cast<int>(state.range(0)), state.range(1) != 0);
    auto text = std::make_unique<MatrixText>();
    for (auto _ : state) {
        ParseMatrixText(bytes, *text);
        benchmark::DoNotOptimize(text->rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseMatrixText)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvek2::bench
