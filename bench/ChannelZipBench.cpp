// What the channel does with a whole screen's stream before enciphering it: zlib at its default level, in one pass
// and cut into 2 or 4 pieces deflated side by side (`ParallelZip`). The time column is wall time, the CPU column every
// thread's processor time; `compressed` is the stream's length after compression and `ratio` that length against one
// pass. Where libdeflate is installed, its zlib coder at the same level is timed too, as a reference.
// Run: build/bench/wire_zip_bench [--benchmark_repetitions=5].

#include "session/codec/BoxTestSupport.h"
#include "session/codec/TestPictures.h"
#include "session/wire/ParallelZip.h"
#include "session/wire/Zip.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#ifdef NEVARO_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

#include <string>
#include <vector>

using session::view::encoder::GridEncoder;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kDefaultLevel = 6;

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

std::vector<Stream>& streams()
{
    static std::vector<Stream> all = [] {
        std::vector<Stream> made = {{"text", streamOf(test::textPage(kWidth, kHeight))},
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

/// Pieces 1 is zlib's one pass, as `Zip::zipBuffer` makes it.
void zlibPieces(benchmark::State& state, const Stream& stream)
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

#ifdef NEVARO_HAVE_LIBDEFLATE
void libdeflateOnePass(benchmark::State& state, const Stream& stream)
{
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDefaultLevel);
    std::vector<unsigned char> out(libdeflate_zlib_compress_bound(compressor, stream.bytes.size()));
    std::size_t compressed = 0;
    for (auto _ : state) {
        compressed =
            libdeflate_zlib_compress(compressor, stream.bytes.data(), stream.bytes.size(), out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    libdeflate_free_compressor(compressor);
    report(state, stream, static_cast<int>(compressed));
}
#endif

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
        benchmark::RegisterBenchmark(("Zlib/" + name).c_str(), zlibPieces, stream)
            ->ArgName("pieces")
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
#ifdef NEVARO_HAVE_LIBDEFLATE
        benchmark::RegisterBenchmark(("Libdeflate/" + name).c_str(), libdeflateOnePass, stream)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
#endif
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
