// The frame operations on the presenter's path, on a 1920 x 1080 screen: resampling for the zoom and the previews,
// colour reduction, moving 16 x 16 boxes in and out, and taking a grab in.

#include "session/codec/FrameDifferences.h"
#include "session/codec/VideoFrame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int BOX = 16;

std::vector<unsigned int> screen()
{
    std::mt19937 random(1);
    std::vector<unsigned int> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT);
    for (unsigned int& p : pixels)
        p = random() & 0xFFFFFF;
    return pixels;
}

void setPixelCounters(benchmark::State& state, long long pixels)
{
    state.SetItemsProcessed(state.iterations() * pixels);
    state.SetBytesProcessed(state.iterations() * pixels * 4);
}

/// Resampling the whole screen to a percentage of its size: 66 zooms, 50 halves, 33 averages boxes, 125 enlarges.
void stretch(benchmark::State& state)
{
    const std::vector<unsigned int> source = screen();
    const int width = WIDTH * static_cast<int>(state.range(0)) / 100;
    const int height = HEIGHT * static_cast<int>(state.range(0)) / 100;
    std::vector<unsigned int> target(static_cast<std::size_t>(width) * height);
    for (auto _ : state) {
        VideoFrame::stretchPixels(source.data(), WIDTH, HEIGHT, target.data(), width, height);
        benchmark::DoNotOptimize(target.data());
    }
    setPixelCounters(state, static_cast<long long>(WIDTH) * HEIGHT);
}
BENCHMARK(stretch)->Arg(66)->Arg(50)->Arg(33)->Arg(125)->Unit(benchmark::kMillisecond);

void reduceColours(benchmark::State& state)
{
    std::vector<unsigned int> pixels = screen();
    for (auto _ : state) {
        VideoFrame::decreaseColors15bit(pixels.data(), WIDTH, HEIGHT);
        benchmark::DoNotOptimize(pixels.data());
    }
    setPixelCounters(state, static_cast<long long>(WIDTH) * HEIGHT);
}
BENCHMARK(reduceColours)->Unit(benchmark::kMillisecond);

void greyLevels(benchmark::State& state)
{
    const std::vector<unsigned int> source = screen();
    std::vector<unsigned int> pixels = source;
    for (auto _ : state) {
        VideoFrame::makeGray16Levels(pixels.data(), WIDTH, HEIGHT);
        benchmark::DoNotOptimize(pixels.data());
    }
    setPixelCounters(state, static_cast<long long>(WIDTH) * HEIGHT);
}
BENCHMARK(greyLevels)->Unit(benchmark::kMillisecond);

/// Every box of the screen copied out into a box frame and back, as the box encoder and the viewer do.
void copyBoxes(benchmark::State& state)
{
    std::vector<unsigned int> pixels = screen();
    VideoFrame box;
    box.setSize(BOX, BOX);
    for (auto _ : state) {
        for (int y = 0; y < HEIGHT; y += BOX) {
            for (int x = 0; x < WIDTH; x += BOX) {
                VideoFrame::copy(box.pixels(), BOX, BOX, pixels.data(), WIDTH, HEIGHT, 0, 0, BOX, BOX, x, y);
                VideoFrame::copy(pixels.data(), WIDTH, HEIGHT, box.pixels(), BOX, BOX, x, y, BOX, BOX, 0, 0);
            }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    setPixelCounters(state, 2LL * WIDTH * HEIGHT);
}
BENCHMARK(copyBoxes)->Unit(benchmark::kMillisecond);

/// A grab taken in with its top byte cleared, against a plain copy of the same words.
void importGrab(benchmark::State& state)
{
    std::vector<unsigned int> grab = screen();
    for (unsigned int& p : grab)
        p |= 0xFF000000;
    VideoFrame frame;
    for (auto _ : state) {
        if (state.range(0) != 0)
            frame.importRgb32(grab.data(), WIDTH, HEIGHT);
        else
            frame.setPixels(grab.data(), WIDTH, HEIGHT);
        benchmark::DoNotOptimize(frame.pixels());
    }
    setPixelCounters(state, static_cast<long long>(WIDTH) * HEIGHT);
}
BENCHMARK(importGrab)->ArgName("clearTopByte")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// Finding that nothing changed: the strict difference runs of two equal screens, against a memcmp of them.
void unchangedScreen(benchmark::State& state)
{
    const std::vector<unsigned int> pixels = screen();
    VideoFrame reference;
    reference.setPixels(pixels.data(), WIDTH, HEIGHT);
    const VideoFrame picture = reference;
    Array<int, int> runs;
    for (auto _ : state) {
        if (state.range(0) != 0) {
            FrameDifferences::calcDifferencesStrict(reference, picture, runs);
            benchmark::DoNotOptimize(runs.count());
        } else {
            benchmark::DoNotOptimize(std::memcmp(reference.pixels(), picture.pixels(), pixels.size() * 4));
        }
    }
    setPixelCounters(state, static_cast<long long>(WIDTH) * HEIGHT);
}
BENCHMARK(unchangedScreen)->ArgName("runs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
