// Screen capture on a 1920 x 1080 display of its own, with a window manager: a whole screen through shared memory and
// through the connection, one small box, a change from drawing to pixels, the cost of asking a still screen what
// changed, a shared window's title asked before each frame while it stays, and the window list of twenty windows. Run:
// build/bench/platform_capture_bench [--benchmark_repetitions=5].

#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/VirtualDisplay.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr QSize kScreen(1920, 1080);
constexpr int kBox = 16;
constexpr int kWindows = 20;

struct Pixels {
    explicit Pixels(QSize size)
        : words(std::size_t(size.width()) * size.height())
        , target{words.data(), size.width(), size.height(), size.width()}
    {
    }
    std::vector<std::uint32_t> words;
    platform::PixelTarget target;
};

void grabScreen(benchmark::State& state, platform::CaptureMethod method)
{
    const auto capture = platform::openScreenCapture(method);
    Pixels pixels(kScreen);
    for (auto _ : state)
        if (!capture->grab(QRect(QPoint(), kScreen), pixels.target))
            state.SkipWithError("The grab failed");
    state.SetBytesProcessed(state.iterations() * std::int64_t(pixels.words.size() * sizeof(std::uint32_t)));
}

void grabBox(benchmark::State& state)
{
    const auto capture = platform::openScreenCapture();
    Pixels pixels(QSize(kBox, kBox));
    for (auto _ : state)
        capture->grab(QRect(900, 500, kBox, kBox), pixels.target);
}

// A box painted by another client, noticed through damage, and grabbed.
void smallChange(benchmark::State& state, test::TestWindow* window)
{
    const auto capture = platform::openScreenCapture();
    capture->takeDamage();
    Pixels pixels(QSize(kBox, kBox));
    std::uint32_t colour = 0;
    for (auto _ : state) {
        colour ^= 0xFFFFFF;
        window->fill(QRect(900, 500, kBox, kBox), colour);
        capture->waitForDamage(std::chrono::seconds(1));
        for (const QRect& changed : capture->takeDamage())
            capture->grab(changed, pixels.target);
    }
}

void stillScreen(benchmark::State& state)
{
    const auto capture = platform::openScreenCapture();
    capture->takeDamage();
    for (auto _ : state)
        benchmark::DoNotOptimize(capture->takeDamage());
}

// What the presenter asks of a shared window before each of its frames: its title, known from the display's notices.
void stillTitle(benchmark::State& state, test::TestWindow* window)
{
    const auto capture = platform::openWindowCapture(window->id());
    for (auto _ : state)
        benchmark::DoNotOptimize(capture->title());
}

void windowList(benchmark::State& state)
{
    const auto list = platform::openWindowList();
    for (auto _ : state)
        if (list->windows().size() < kWindows)
            state.SkipWithError("Windows are missing");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    test::VirtualDisplay display(kScreen);
    qputenv("DISPLAY", display.name().toLatin1());
    display.startWindowManager();
    test::TestWindow window({.geometry = QRect(QPoint(), kScreen), .colour = 0x336699});
    std::vector<std::unique_ptr<test::TestWindow>> others;
    for (int i = 1; i < kWindows; ++i)
        others.push_back(std::make_unique<test::TestWindow>(
            test::TestWindow::Options{.geometry = QRect(40 * i, 30 * i, 300, 200), .colour = 0x010101u * i}));
    window.raise();

    using platform::CaptureMethod;
    benchmark::RegisterBenchmark("GrabScreen/sharedMemory", grabScreen, CaptureMethod::Fastest)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrabScreen/throughConnection", grabScreen, CaptureMethod::ThroughConnection)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrabBox16", grabBox)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SmallChange", smallChange, &window)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StillScreen", stillScreen)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("StillTitle", stillTitle, &window)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("WindowList20", windowList)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
