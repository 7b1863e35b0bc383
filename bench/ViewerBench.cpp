// The viewer's side of a 1920 x 1080 screen: decoding the presenter's stream and painting the window, for a whole
// screen and for a small change, with the picture in actual size and fitted to a smaller window. Encoding happens
// before the clock runs.

#include "session/codec/GridEncoder.h"
#include "session/codec/ScreenHeader.h"
#include "session/codec/TestPictures.h"
#include "session/codec/VideoFrame.h"
#include "session/viewer/ScreenStream.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/MessageIds.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using session::communicator::channel::PData;
namespace screen = session::communicator::channel::screen;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

/// Made-up text codes mostly through the palette, a page of real text mostly as JPEG boxes.
enum Picture { Photo, Text, Document };

VideoFrame frameOf(Picture picture)
{
    const test::Pixels pixels = picture == Photo  ? test::photoLike(kWidth, kHeight)
                                : picture == Text ? test::textPage(kWidth, kHeight)
                                                  : test::documentPage(kWidth, kHeight);
    VideoFrame frame;
    frame.setSize(kWidth, kHeight);
    std::memcpy(frame.pixels(), pixels.data(), pixels.size() * 4);
    for (int i = 0; i < frame.pixelCount(); ++i)
        frame.pixels()[i] &= 0xFFFFFF;
    return frame;
}

QSharedPointer<PData> message(unsigned char command, const unsigned char* data, int length)
{
    auto out = QSharedPointer<PData>::create(command);
    out->append(static_cast<unsigned char>(0));
    out->append(data, length);
    return out;
}

/// The presenter's messages for a full screen of the frame, then for the frame with one small area changed.
struct Streams {
    QList<QSharedPointer<PData>> full;
    QList<QSharedPointer<PData>> change;
};

Streams encode(Picture picture)
{
    session::view::encoder::GridEncoder encoder;
    QList<QSharedPointer<PData>>* out = nullptr;
    QObject::connect(&encoder, &session::view::encoder::IEncoder::encodingEnd, [&](auto data, int length) {
        out->append(message(screen::RESP_SCREEN_DATA_START_END, data, length));
    });
    Streams streams;
    VideoFrame frame = frameOf(picture);
    encoder.setScreenDimension(kWidth, kHeight);
    encoder.clearScreen();
    ScreenHeader header{kWidth, kHeight, encoder.jpegScaleFactor(), 100};
    const QByteArray headerBytes = header.toBytes();
    streams.full.append(message(screen::RESP_SCREEN_INFO, reinterpret_cast<const unsigned char*>(headerBytes.data()),
                                static_cast<int>(headerBytes.size())));
    out = &streams.full;
    encoder.encode(frame, 0, 0, kWidth, kHeight);
    // A word typed: a 96 x 24 area.
    VideoFrame::bar(frame.pixels(), kWidth, kHeight, 900, 500, 995, 523, 0x202020);
    out = &streams.change;
    encoder.encode(frame, 0, 0, kWidth, kHeight);
    return streams;
}

struct Viewer {
    explicit Viewer(bool fit)
        : stream(communicator.screen(), [](const auto&) {})
    {
        window.setCommunicator(&communicator);
        window.resize(fit ? 1280 : kWidth, fit ? 720 : kHeight);
        window.show();
        stream.start();
        fitted = fit;
    }

    void feed(const QList<QSharedPointer<PData>>& messages)
    {
        for (const auto& m : messages)
            stream.onMessage(*m);
    }

    /// What the GUI thread does when the screen thread reports changes: copy them and paint them.
    void paint()
    {
        window.onUpdateBitmap();
        if (window.isFitToWindow() != fitted)
            window.zoom(fitted, -1, -1);
        // The window's update requests paint the changed areas alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    }

    session::communicator::ViewerCommunicator communicator;
    session::view::ScreenStream stream;
    session::view::ViewerDlg window;
    bool fitted = false;
};

void fullScreen(benchmark::State& state)
{
    const Streams streams = encode(static_cast<Picture>(state.range(0)));
    Viewer viewer(state.range(1) != 0);
    for (auto _ : state) {
        viewer.stream.start();
        viewer.feed(streams.full);
        viewer.paint();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(fullScreen)
    ->ArgNames({"picture", "fit"}) // 0 photograph, 1 made-up text, 2 real text
    ->Args({Text, 0})
    ->Args({Document, 0})
    ->Args({Photo, 0})
    ->Args({Text, 1})
    ->Args({Document, 1})
    ->Args({Photo, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The screen thread's share alone: decoding into the received screen, without the window.
void decodeOnly(benchmark::State& state)
{
    const Streams streams = encode(static_cast<Picture>(state.range(0)));
    session::view::ViewerScreen screen;
    session::view::ScreenStream stream(screen, [](const auto&) {});
    for (auto _ : state) {
        stream.start();
        for (const auto& m : streams.full)
            stream.onMessage(*m);
        screen.takeChanges([](const QImage&, const std::vector<QRect>&) {});
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(decodeOnly)
    ->ArgName("picture")
    ->Arg(Text)
    ->Arg(Document)
    ->Arg(Photo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void smallChange(benchmark::State& state)
{
    const Streams streams = encode(Text);
    Viewer viewer(state.range(0) != 0);
    viewer.feed(streams.full);
    viewer.paint();
    for (auto _ : state) {
        viewer.feed(streams.change);
        viewer.paint();
    }
}
BENCHMARK(smallChange)->ArgName("fit")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
