#pragma once

#include "session/codec/StockJpeg.h"
#include "session/codec/TestPictures.h"

#include <benchmark/benchmark.h>

#include <vector>

/// The stock coder on a whole picture as one image, 4:4:4, with our tables: what the benches of our own coders are
/// set against. `bytes` is the length of the file it makes.
inline void stockEncodeRun(benchmark::State& state, const test::Pixels& pixels, int width, int height)
{
    std::vector<unsigned char> file;
    for (auto _ : state) {
        file = test::stockEncode(pixels.data(), width, height);
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}

inline void stockDecodeRun(benchmark::State& state, const test::Pixels& pixels, int width, int height)
{
    const std::vector<unsigned char> file = test::stockEncode(pixels.data(), width, height);
    for (auto _ : state) {
        auto decoded = test::stockDecode(file, test::StockTransform::Default);
        benchmark::DoNotOptimize(decoded->pixels.data());
    }
}
