// The JPEG coder on a screen's worth of boxes, against libjpeg-turbo coding the same picture in one piece, 4:4:4, with
// the same tables. Run: build/bench/codec_jpeg_bench [--benchmark_repetitions=5]. The summary at the end gives our
// processor time as a multiple of libjpeg-turbo's.

#include "MedianReporter.h"
#include "StockRuns.h"
#include "session/codec/JPEGDecoder.h"
#include "session/codec/JPEGEncoder.h"
#include "session/codec/TestPictures.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBox = 16;

struct Picture {
    const char* name;
    test::Pixels pixels;
};

const std::vector<Picture>& pictures()
{
    static const std::vector<Picture> all = {
        {"text", test::textPage(kWidth, kHeight)},
        {"document", test::documentPage(kWidth, kHeight)},
        {"mixed", test::mixedPage(kWidth, kHeight)},
        {"photo", test::photoLike(kWidth, kHeight)},
    };
    return all;
}

ConstPixelSpan boxAt(const test::Pixels& pixels, int left, int top)
{
    return {pixels.data() + top * kWidth + left, kBox, kBox, kWidth};
}

void boxEncode(benchmark::State& state, const Picture& picture)
{
    JPEGEncoder encoder;
    ByteArray out;
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int top = 0; top < kHeight; top += kBox)
            for (int left = 0; left < kWidth; left += kBox) {
                encoder.encodeRaw(boxAt(picture.pixels, left, top), out);
                bytes += out.count();
            }
        benchmark::DoNotOptimize(out.items());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void boxDecode(benchmark::State& state, const Picture& picture)
{
    JPEGEncoder encoder;
    std::vector<ByteArray> boxes;
    for (int top = 0; top < kHeight; top += kBox)
        for (int left = 0; left < kWidth; left += kBox) {
            boxes.emplace_back();
            encoder.encodeRaw(boxAt(picture.pixels, left, top), boxes.back());
        }
    JPEGDecoder decoder;
    test::Pixels screen(picture.pixels.size());
    for (auto _ : state) {
        std::size_t next = 0;
        for (int top = 0; top < kHeight; top += kBox)
            for (int left = 0; left < kWidth; left += kBox) {
                const ByteArray& data = boxes[next++];
                decoder.decodeRaw(data.items(), data.count(),
                                  PixelSpan{screen.data() + top * kWidth + left, kBox, kBox, kWidth});
            }
        benchmark::DoNotOptimize(screen.data());
    }
    state.counters["meanError"] = test::meanChannelDifference(screen.data(), picture.pixels.data(), screen.size());
}

void wholeEncode(benchmark::State& state, const Picture& picture)
{
    JPEGEncoder encoder;
    ByteArray out;
    for (auto _ : state) {
        encoder.encode(picture.pixels.data(), kWidth, kHeight, out);
        benchmark::DoNotOptimize(out.items());
    }
    state.counters["bytes"] = out.count();
}

void wholeDecode(benchmark::State& state, const Picture& picture)
{
    JPEGEncoder encoder;
    ByteArray file;
    encoder.encode(picture.pixels.data(), kWidth, kHeight, file);
    JPEGDecoder decoder;
    Array<std::uint32_t> out;
    for (auto _ : state) {
        decoder.decode(file.items(), file.count(), out);
        benchmark::DoNotOptimize(out.items());
    }
}

void stockEncode(benchmark::State& state, const Picture& picture)
{
    stockEncodeRun(state, picture.pixels, kWidth, kHeight);
}

void stockDecode(benchmark::State& state, const Picture& picture)
{
    stockDecodeRun(state, picture.pixels, kWidth, kHeight);
}

/// Prints the usual table, then our times as multiples of libjpeg-turbo's.
class RatioReporter : public MedianReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nProcessor time against libjpeg-turbo on the same picture (limits: encode 2.5, decode 3; on the\n"
                    "document and mixed pages of real text: encode 1.2, decode 1.1):\n");
        for (const Picture& picture : pictures()) {
            const std::string name = picture.name;
            ratio("box encode", "BoxEncode/" + name, "StockEncode/" + name);
            ratio("box decode", "BoxDecode/" + name, "StockDecode/" + name);
            ratio("whole encode", "WholeEncode/" + name, "StockEncode/" + name);
            ratio("whole decode", "WholeDecode/" + name, "StockDecode/" + name);
        }
    }

private:
    void ratio(const char* what, const std::string& ours, const std::string& stock) const
    {
        if (const auto times = cpuRatio(ours, stock))
            std::printf("  %-14s %-28s %.2f\n", what, ours.c_str(), *times);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    using Run = void (*)(benchmark::State&, const Picture&);
    const std::pair<const char*, Run> runs[] = {
        {"BoxEncode", boxEncode},     {"StockEncode", stockEncode}, {"BoxDecode", boxDecode},
        {"StockDecode", stockDecode}, {"WholeEncode", wholeEncode}, {"WholeDecode", wholeDecode},
    };
    for (const Picture& picture : pictures())
        for (const auto& [name, run] : runs)
            benchmark::RegisterBenchmark((std::string(name) + "/" + picture.name).c_str(), run, picture)
                ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
