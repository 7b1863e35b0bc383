// The box encoder and decoder on whole screens, against libjpeg-turbo coding the same picture as one image, 4:4:4,
// with the same tables, and the encoder's look at an unchanged screen against a memcmp of two such frames.
// Run: build/bench/codec_box_bench [--benchmark_repetitions=5]. The summary at the end gives our processor time
// (every thread's) as a multiple of the reference's; with several coding threads, the wall time follows it.
// `ChannelCompress` is what the channel then does with a whole screen's stream: zlib at its default level, as one
// message, on one thread; `bytes` is the stream's length and `compressed` what zlib made of it.

#include "MedianReporter.h"
#include "StockRuns.h"
#include "session/codec/BoxTestSupport.h"
#include "session/codec/TestPictures.h"
#include "session/wire/Zip.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using session::view::decoder::GridDecoder;
using session::view::decoder::IDecoderListener;
using session::view::encoder::GridEncoder;

namespace {

// Measures the box coder and its references on the same generated pictures, then sets their times
// against each other. The pictures are built once and shared by the benchmarks; the decoding and
// compressing runs first encode their picture outside the timed loop. main registers a family of
// runs for each picture under names made of the family, the picture and the thread count.
// RatioReporter finds the results again by those names, so a change to a name, an argument or a
// timing option in main has to be repeated in Finalize.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWideWidth = 1920;
constexpr int kWideHeight = 1080;

// One test picture in two forms: the plain pixels feed the libjpeg-turbo runs and the decoder's
// error measure, the frame feeds the box encoder.
struct Picture {
    const char* name;
    test::Pixels pixels;
    VideoFrame frame;
};

Picture picture(const char* name, test::Pixels pixels, int width, int height)
{
    // The frame is filled before the pixels are moved into the result, because the moved-from
    // vector no longer holds them.
    VideoFrame frame;
    frame.setPixels(pixels.data(), width, height);
    return {name, std::move(pixels), std::move(frame)};
}

// Built on the first call, which must come after the QGuiApplication exists, since text pages are
// drawn with Qt's fonts. The static vector keeps the references handed out valid until the program
// ends.
const std::vector<Picture>& pictures()
{
    static const std::vector<Picture> all = {
        picture("text", test::textPage(kWidth, kHeight), kWidth, kHeight),
        picture("document", test::documentPage(kWidth, kHeight), kWidth, kHeight),
        picture("mixed", test::mixedPage(kWidth, kHeight), kWidth, kHeight),
        picture("photo", test::photoLike(kWidth, kHeight), kWidth, kHeight),
    };
    return all;
}

/// The viewer's picture, as the screen image keeps it: each box copied in.
class Screen : public IDecoderListener {
public:
    // The decoder gets a pointer to this object, so the object must stay in place for as long as
    // the decoder delivers boxes.
    explicit Screen(GridDecoder& decoder) { decoder.connectListener(this); }
    void onScreenDimension(int width, int height) override { picture.setSize(width, height); }
    void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) override
    {
        // The box goes to x, y of the picture and is read from 0, 0 of its own frame, as each box
        // arrives in a frame that starts at its top left corner.
        VideoFrame::copy(picture.pixels(), picture.width(), picture.height(), box.pixels(), box.width(), box.height(),
                         x, y, width, height, 0, 0);
    }
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}

    VideoFrame picture;
};

/// The whole stream of a picture, every box in it.
test::boxes::Bytes streamOf(const VideoFrame& frame)
{
    // A new encoder has no earlier screen to compare with, so nothing is left out as unchanged.
    // The collector is attached before the only encode, which makes its last stream the whole
    // picture.
    GridEncoder encoder;
    test::boxes::EncodedStreams streams(encoder);
    encoder.setScreenDimension(frame.width(), frame.height());
    encoder.encode(frame, 0, 0, frame.width(), frame.height());
    return streams.last();
}

// Times the coding of a full screen with the number of threads given by the argument. The counter
// reports the length of the last stream, taken from the encoder's signal.
void boxEncode(benchmark::State& state, const Picture& picture)
{
    GridEncoder encoder;
    encoder.setCodingThreads(static_cast<int>(state.range(0)));
    long long bytes = 0;
    QObject::connect(&encoder, &GridEncoder::encodingEnd, [&](const unsigned char*, int length) { bytes = length; });
    encoder.setScreenDimension(kWidth, kHeight);
    for (auto _ : state) {
        // The encoder must forget the screen before each pass, or from the second pass on it would
        // meet an unchanged picture and the run would measure the comparison instead of the
        // coding. The clock is stopped so that the clearing does not count.
        state.PauseTiming();
        encoder.clearScreen();
        state.ResumeTiming();
        encoder.encode(picture.frame, 0, 0, kWidth, kHeight);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void boxDecode(benchmark::State& state, const Picture& picture)
{
    const test::boxes::Bytes stream = streamOf(picture.frame);
    GridDecoder decoder;
    decoder.setDecodingThreads(static_cast<int>(state.range(0)));
    // Connected before the header is decoded, so that the picture has its size by the time the
    // first box is copied in.
    Screen screen(decoder);
    test::boxes::decodeHeader(decoder, kWidth, kHeight);
    for (auto _ : state) {
        test::boxes::decodeBytes(decoder, stream);
        benchmark::DoNotOptimize(screen.picture.pixels());
    }
    // Worked out once after the loop, from the picture as last decoded, to show how far the lossy
    // coding strays from the original pixels at the measured speed.
    state.counters["meanError"] =
        test::meanChannelDifference(screen.picture.pixels(), picture.pixels.data(), picture.pixels.size());
}

void channelCompress(benchmark::State& state, const Picture& picture)
{
    const test::boxes::Bytes stream = streamOf(picture.frame);
    ByteArray compressed;
    for (auto _ : state) {
        Zip::zipBuffer(stream.data(), static_cast<int>(stream.size()), compressed, Zip::COMPRESSION_DEFAULT);
        benchmark::DoNotOptimize(compressed.items());
    }
    state.counters["bytes"] = static_cast<double>(stream.size());
    state.counters["compressed"] = static_cast<double>(compressed.count());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

void stockEncode(benchmark::State& state, const Picture& picture)
{
    stockEncodeRun(state, picture.pixels, kWidth, kHeight);
}

void stockDecode(benchmark::State& state, const Picture& picture)
{
    stockDecodeRun(state, picture.pixels, kWidth, kHeight);
}

// A larger picture than the others, built once and used by both the unchanged run and its memcmp
// reference, so that the two look at the same pixels.
const VideoFrame& wideText()
{
    static const VideoFrame frame =
        picture("wide", test::textPage(kWideWidth, kWideHeight), kWideWidth, kWideHeight).frame;
    return frame;
}

void unchanged(benchmark::State& state)
{
    const VideoFrame& frame = wideText();
    GridEncoder encoder;
    encoder.setScreenDimension(kWideWidth, kWideHeight);
    // This first encode gives the encoder the screen to compare with. It is neither timed nor
    // counted, as the signal is connected only afterwards; bytes stays 0 if the repeated encodes
    // send nothing.
    encoder.encode(frame, 0, 0, kWideWidth, kWideHeight);
    int bytes = 0;
    QObject::connect(&encoder, &GridEncoder::encodingEnd, [&](const unsigned char*, int length) { bytes = length; });
    for (auto _ : state)
        encoder.encode(frame, 0, 0, kWideWidth, kWideHeight);
    state.counters["bytes"] = bytes;
}

void compareFrames(benchmark::State& state)
{
    const VideoFrame& frame = wideText();
    const VideoFrame copy = frame;
    // 1920 x 1080 pixels of four bytes make 8,294,400 bytes for each comparison.
    const std::size_t bytes = static_cast<std::size_t>(frame.pixelCount()) * sizeof(std::uint32_t);
    for (auto _ : state) {
        int result = std::memcmp(frame.pixels(), copy.pixels(), bytes);
        benchmark::DoNotOptimize(result);
    }
}

/// Prints the usual table, then our times as multiples of the references'.
class RatioReporter : public MedianReporter {
public:
    // Called by the library once all runs are done, when the times of both sides are known. The
    // limits in the heading are only printed: exceeding one does not change the exit status.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nProcessor time against the reference (limits: encode 2.5, decode 3, unchanged 2):\n");
        for (const Picture& picture : pictures()) {
            const std::string name = picture.name;
            for (const char* threads : {"1", "2", "4"})
                ratio((std::string("box encode, ") + threads + " threads").c_str(),
                      "BoxEncode/" + name + "/" + threads + "/process_time/real_time", "StockEncode/" + name);
            for (const char* threads : {"1", "4"})
                ratio((std::string("box decode, ") + threads + " threads").c_str(),
                      "BoxDecode/" + name + "/" + threads + "/process_time/real_time", "StockDecode/" + name);
        }
        ratio("unchanged 1920x1080", "Unchanged", "Memcmp");
        std::printf("\nWall time against one thread:\n");
        for (const Picture& picture : pictures())
            for (const char* coder : {"BoxEncode/", "BoxDecode/"})
                for (const char* threads : {"2", "4"}) {
                    const std::string prefix = coder + std::string(picture.name) + "/";
                    const auto many =
                        realRatio(prefix + threads + "/process_time/real_time", prefix + "1/process_time/real_time");
                    // BoxDecode is registered for 1 and 4 threads but not for 2, and a filter on
                    // the command line can leave out more, so pairs without a result are passed
                    // over. With 20 ms on one thread and 8 ms on four, the line shows 0.40.
                    if (many)
                        std::printf("  %-16s %s threads  %.2f\n", prefix.c_str(), threads, *many);
                }
    }

private:
    // Prints one line if both runs have a result and nothing otherwise, so a filtered run gives a
    // shorter summary.
    void ratio(const char* what, const std::string& ours, const std::string& reference) const
    {
        if (const auto times = cpuRatio(ours, reference))
            std::printf("  %-24s %-44s %.2f\n", what, ours.c_str(), *times);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable while the application object is constructed, so it has to be set
    // before that. The offscreen platform needs no display; a value the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    for (const Picture& picture : pictures()) {
        const std::string name = picture.name;
        benchmark::RegisterBenchmark(("BoxEncode/" + name).c_str(), boxEncode, picture)
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("StockEncode/" + name).c_str(), stockEncode, picture)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ChannelCompress/" + name).c_str(), channelCompress, picture)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BoxDecode/" + name).c_str(), boxDecode, picture)
            ->Arg(1)
            ->Arg(4)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("StockDecode/" + name).c_str(), stockDecode, picture)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Unchanged", unchanged)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Memcmp", compareFrames)->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
