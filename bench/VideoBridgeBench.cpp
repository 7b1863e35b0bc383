/*
 * Measures the framing of the video bridge's messages in both directions. One helper builds a
 * complete join frame from a JSON payload; the first benchmark times that alone, the second lays
 * such frames end to end before the clock runs and times taking them apart again.
 */
#include "video/bridge/BridgeCommandId.h"
#include "video/bridge/BridgeDataComposer.h"
#include "video/bridge/BridgeDataExtractor.h"
#include "video/bridge/BridgeMessageComposer.h"
#include "video/bridge/BridgeMessageExtractor.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace video::bridge::command;

QByteArray joinFrame(quint16 timestamp)
{
    BridgeMessageComposer composer;
    composer.setTimestamp(timestamp);
    composer.setId(IPC_REQUEST_JOIN_AUDIO_VIDEO);
    composer.setData(BridgeDataComposer::composeJsonCommandJoinAudioVideo(
        {3, QStringLiteral("123456789"), false, true, true, QStringLiteral("A \"quoted\" name")}));
    composer.composeMessage();
    return composer.getRawMessage();
}

void composeJoinFrame(benchmark::State& state)
{
    quint16 timestamp = 0;
    // The timestamp changes with each frame and wraps from 65535 to 0.
    for (auto _ : state)
        benchmark::DoNotOptimize(joinFrame(++timestamp));
}
BENCHMARK(composeJoinFrame);

// Frames that arrived together are read one after another; each read looks only at its own frame.
void readBufferedFrames(benchmark::State& state)
{
    QByteArray stream;
    for (int frame = 0; frame < state.range(0); ++frame)
        stream += joinFrame(static_cast<quint16>(frame));
    for (auto _ : state) {
        // A new buffer starts at position 0, so each iteration reads the same bytes from the
        // beginning.
        QBuffer device(&stream);
        device.open(QIODevice::ReadOnly);
        BridgeMessageExtractor extractor;
        int minheight = 0;
        while (extractor.extractMessage(&device))
            minheight += BridgeDataExtractor::extractMinHeightIntFromJoinResponse(extractor.data());
        // The sum gives the extracted values a use, which keeps the compiler from dropping the
        // reads.
        benchmark::DoNotOptimize(minheight);
    }
    // Counting frames rather than passes makes the rates for 1 and 1000 buffered frames
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readBufferedFrames)->Arg(1)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
