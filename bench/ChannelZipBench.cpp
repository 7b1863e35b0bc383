// What the channel does with a whole screen's stream before enciphering it: a zlib stream at the default level.
// `Zlib` is zlib's own one pass (`Zip::zipBuffer`); `Channel` is the channel's `ParallelZip` cut into 1, 2 or 4
// pieces; `Inflate` is what the receiving channel does with the stream of four pieces (`Zip::unzipBuffer`). The time
// column is wall time, the CPU column every thread's processor time; `compressed` is the stream's length after
// compression and `ratio` that length against zlib's one pass.
// Run: build/bench/wire_zip_bench [--benchmark_repetitions=5].

#include "session/codec/BoxTestSupport.h"
#include "session/codec/TestPictures.h"
#include "session/wire/ParallelZip.h"
#include "session/wire/Zip.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using session::view::encoder::GridEncoder;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Stream {
    const char* name;
    test::boxes::Bytes bytes;
    int onePass = 0;
};

test::boxes::Bytes streamOf(const test::Pixels& pixels)
{
    VideoFrame frame;
    frame.setPixels(pixels.data(), kWidth, kHeight);
    GridEncoder encoder;
    test::boxes::EncodedStreams streams(encoder);
    encoder.setScreenDimension(kWidth, kHeight);
    encoder.encode(frame, 0, 0, kWidth, kHeight);
    return streams.last();
}

/// Pages of text code mostly into JPEG boxes, the sharp strokes into palette boxes, which shrink far more.
std::vector<Stream>& streams()
{
    static std::vector<Stream> all = [] {
        std::vector<Stream> made = {{"text", streamOf(test::textPage(kWidth, kHeight))},
                                    {"document", streamOf(test::documentPage(kWidth, kHeight))},
                                    {"strokes", streamOf(test::sharpPattern(kWidth, kHeight))},
                                    {"photo", streamOf(test::photoLike(kWidth, kHeight))}};
        for (Stream& stream : made) {
            ByteArray out;
            Zip::zipBuffer(stream.bytes.data(), static_cast<int>(stream.bytes.size()), out, Zip::COMPRESSION_DEFAULT);
            stream.onePass = out.count();
        }
        return made;
    }();
    return all;
}

void report(benchmark::State& state, const Stream& stream, int compressed)
{
    state.counters["bytes"] = static_cast<double>(stream.bytes.size());
    state.counters["compressed"] = compressed;
    state.counters["ratio"] = static_cast<double>(compressed) / stream.onePass;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.bytes.size()));
}

void zlibOnePass(benchmark::State& state, const Stream& stream)
{
    ByteArray out;
    for (auto _ : state) {
        Zip::zipBuffer(stream.bytes.data(), static_cast<int>(stream.bytes.size()), out, Zip::COMPRESSION_DEFAULT);
        benchmark::DoNotOptimize(out.items());
    }
    report(state, stream, out.count());
}

void channelPieces(benchmark::State& state, const Stream& stream)
{
    const int length = static_cast<int>(stream.bytes.size());
    const int pieces = static_cast<int>(state.range(0));
    const int pieceLength = (length + pieces - 1) / pieces;
    ByteArray out;
    for (auto _ : state) {
        ParallelZip::zipBuffer(stream.bytes.data(), length, out, Zip::COMPRESSION_DEFAULT, pieceLength);
        benchmark::DoNotOptimize(out.items());
    }
    report(state, stream, out.count());
}

void inflate(benchmark::State& state, const Stream& stream)
{
    const int length = static_cast<int>(stream.bytes.size());
    ByteArray compressed;
    ParallelZip::zipBuffer(stream.bytes.data(), length, compressed, Zip::COMPRESSION_DEFAULT, (length + 3) / 4);
    ByteArray out;
    for (auto _ : state) {
        if (!Zip::unzipBuffer(compressed, out) || out.count() != length)
            state.SkipWithError("The stream does not inflate");
        benchmark::DoNotOptimize(out.items());
    }
    report(state, stream, compressed.count());
}

} // namespace

int main(int argc, char** argv)
{
    // The text page is drawn with Qt's painter and fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const Stream& stream : streams()) {
        const std::string name = stream.name;
        benchmark::RegisterBenchmark(("Zlib/" + name).c_str(), zlibOnePass, stream)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Channel/" + name).c_str(), channelPieces, stream)
            ->ArgName("pieces")
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Inflate/" + name).c_str(), inflate, stream)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
