// The presenter's stream on a 1920 x 1080 display of its own, at full picture quality, from painting on the display
// to the pixel in the viewer's decoded picture: the latency of one small change, and the frames per second of a
// 1280 x 720 area of scrolling photograph-like content; the share of a core used on a still screen; and what the
// covers of a hidden window cost before each frame among twenty windows that stay. The session is
// in memory (no server, no network), so the figures are capture, filter, encoding and decoding. Run:
// build/bench/presenter_stream_bench.

#include "platform/TestWindow.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/PresenterFixture.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenRequest.h"
#include "support/VirtualDisplay.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>

namespace {

using presentertest::FakeSession;
using presentertest::ViewerPicture;
using session::communicator::channel::ScreenRequest;
namespace screen = session::communicator::channel::screen;

constexpr QSize kScreen(1920, 1080);
constexpr QRect kArea(320, 180, 1280, 720);
constexpr int kScrollStep = 8;
constexpr int kScrollRange = 512;

/// Paints pictures into a window with XPutImage, through a connection of its own.
class Painter {
public:
    explicit Painter(WId window)
        : m_display(XOpenDisplay(nullptr))
        , m_window(window)
        , m_gc(XCreateGC(m_display, window, 0, nullptr))
    {
        // Something like a photograph: soft gradients with fine grain, taller than the area so it can scroll.
        m_source.resize(std::size_t(kArea.width()) * (kArea.height() + kScrollRange));
        std::mt19937 random(7);
        for (int y = 0; y < kArea.height() + kScrollRange; ++y) {
            for (int x = 0; x < kArea.width(); ++x) {
                const int grain = int(random() % 24);
                const int r = int(127 + 100 * std::sin(x / 97.0 + y / 211.0)) + grain;
                const int g = int(127 + 100 * std::sin(y / 53.0)) + grain;
                const int b = int(127 + 100 * std::cos((x + y) / 150.0)) + grain;
                m_source[std::size_t(y) * kArea.width() + x] =
                    std::uint32_t(std::min(r, 255) << 16 | std::min(g, 255) << 8 | std::min(b, 255));
            }
        }
    }
    ~Painter()
    {
        XFreeGC(m_display, m_gc);
        XCloseDisplay(m_display);
    }

    /// Shows the picture scrolled by `offset` rows and returns once the display has drawn it.
    void paint(int offset)
    {
        std::uint32_t* rows = m_source.data() + std::size_t(offset % kScrollRange) * kArea.width();
        XImage* image = XCreateImage(m_display, DefaultVisual(m_display, DefaultScreen(m_display)), 24, ZPixmap, 0,
                                     reinterpret_cast<char*>(rows), kArea.width(), kArea.height(), 32, 0);
        XPutImage(m_display, m_window, m_gc, image, 0, 0, kArea.x(), kArea.y(), kArea.width(), kArea.height());
        image->data = nullptr;
        XDestroyImage(image);
        XSync(m_display, False);
    }

    /// Where a point of the window lies on the screen; the window manager's frame moves the window.
    QPoint toRoot(QPoint at) const
    {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), at.x(), at.y(), &x, &y, &child);
        return QPoint(x, y);
    }

    void box(QPoint at, std::uint32_t colour)
    {
        XSetForeground(m_display, m_gc, colour);
        XFillRectangle(m_display, m_window, m_gc, at.x(), at.y(), 16, 16);
        XSync(m_display, False);
    }

private:
    Display* m_display;
    WId m_window;
    GC m_gc;
    std::vector<std::uint32_t> m_source;
};

struct Pipeline {
    Pipeline()
    {
        presenter.setProducer(std::make_shared<session::view::DesktopMonitor>());
        presenter.startCommunicator();
        session.nextScreen();
        session.toScreen(ScreenRequest{screen::REQ_FULL_SCREEN, 0}.toBytes());
        started = viewer.receiveStream(session);
    }
    bool update()
    {
        session.toScreen(ScreenRequest{screen::REQ_SCREEN_UPDATES, ++sequence}.toBytes());
        return viewer.receiveStream(session);
    }

    FakeSession session;
    session::communicator::ProviderCommunicator presenter{session};
    ViewerPicture viewer;
    unsigned char sequence = 0;
    bool started = false;
};

/// Boxes among many colours travel as JPEG, close to their colour rather than on it.
bool near(std::uint32_t a, std::uint32_t b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12)
            return false;
    return true;
}

void smallChange(benchmark::State& state, Painter* painter)
{
    Pipeline pipeline;
    if (!pipeline.started) {
        state.SkipWithError("No first screen came");
        return;
    }
    const QPoint at(950, 530);
    std::uint32_t colour = 0x102030;
    for (auto _ : state) {
        colour ^= 0xFFFFFF;
        painter->box(at, colour);
        // The viewer keeps asking, as it does; a change that arrives in two streams is waited for.
        const QPoint shown = painter->toRoot(at + QPoint(8, 8));
        while (!near(pipeline.viewer.pixel(shown.x(), shown.y()), colour)) {
            if (!pipeline.update()) {
                state.SkipWithError("No stream came");
                return;
            }
        }
    }
}

void scrollingArea(benchmark::State& state, Painter* painter)
{
    Pipeline pipeline;
    // Each run goes on from where the last one left the screen: the same picture again would be no change.
    static int offset = 0;
    for (auto _ : state) {
        offset += kScrollStep;
        painter->paint(offset);
        if (!pipeline.update()) {
            state.SkipWithError("No stream came");
            return;
        }
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// A still screen with a request held and the pointer watched, as while viewers look at a screen where nothing
// happens: the share of one core that the presenter's threads use.
void stillScreen(benchmark::State& state)
{
    Pipeline pipeline;
    if (state.range(0) != 0)
        pipeline.session.toControl(QByteArray(1, char(session::communicator::channel::control::REQ_MOUSE_INFO)));
    pipeline.session.toScreen(ScreenRequest{screen::REQ_SCREEN_UPDATES, 1}.toBytes());
    const auto cpu = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    double used = 0;
    double elapsed = 0;
    for (auto _ : state) {
        const double before = cpu();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        used += cpu() - before;
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["cpu_percent"] = 100.0 * used / elapsed;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The whole bench process: presenter, viewer picture and decoder, and the painter's pictures.
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

// What the covers cost before each frame while the top window is hidden and the twenty windows stay where they are.
void coversOfStillWindows(benchmark::State& state, WId hidden)
{
    session::view::curtain::CurtainManager curtain;
    curtain.setHidden(hidden, true);
    for (auto _ : state) {
        curtain.refresh();
        if (curtain.covered().isEmpty())
            state.SkipWithError("The hidden window is not covered");
    }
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
    Painter painter(window.id());
    painter.paint(0);
    std::vector<std::unique_ptr<test::TestWindow>> others;
    for (int i = 1; i < 20; ++i)
        others.push_back(std::make_unique<test::TestWindow>(
            test::TestWindow::Options{.geometry = QRect(40 * i, 30 * i, 300, 200), .colour = 0x010101u * i}));
    window.raise();

    benchmark::RegisterBenchmark("PaintToPixel/smallChange", smallChange, &painter)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("PaintToPixel/scrolling1280x720", scrollingArea, &painter)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("CoversOfStillWindows", coversOfStillWindows, window.id())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StillScreen/cpu", stillScreen)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
