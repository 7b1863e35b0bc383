// Appending single bytes to an array: the time per byte stays flat as the count grows, so filling is linear.

#include "base/Array.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

void appendSingleBytes(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(static_cast<unsigned char>(i));
        benchmark::DoNotOptimize(bytes.items());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}

BENCHMARK(appendSingleBytes)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Arg(2'000'000)
    ->Arg(4'000'000)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    // By default the allocator maps each large buffer afresh and moves its threshold as buffers come and go, so the
    // kernel's page faults would come and go between runs and hide the array's own cost. Keep them in the heap.
    constexpr int mapThreshold = 64 << 20;
    constexpr int trimThreshold = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, mapThreshold);
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
