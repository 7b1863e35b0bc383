// Moving one 100 MB file between two file-transfer engines in one process, stop and wait with 20000-byte chunks, each
// side's messages handled on a thread of its own as a session thread would. No network: this is what the engine
// itself costs, reading, framing, writing and acknowledging.

#include "filetransfer/TestLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr qint64 kFileSize = 100'000'000;
constexpr int kAlice = 1;
constexpr int kBob = 2;

QString makeFile(const QTemporaryDir& folder)
{
    std::vector<std::uint32_t> words(kFileSize / sizeof(std::uint32_t));
    std::mt19937 random(1);
    for (std::uint32_t& word : words)
        word = random();
    const QString path = folder.filePath(QStringLiteral("payload.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(reinterpret_cast<const char*>(words.data()), kFileSize);
    return path;
}

void waitFor(const std::function<bool()>& condition)
{
    while (!condition())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void moveFile(benchmark::State& state)
{
    const QTemporaryDir source;
    const QString path = makeFile(source);
    for (auto _ : state) {
        const QTemporaryDir target;
        test::TestLink link;
        test::TestLink::Party& alice = link.addParty(kAlice);
        test::TestLink::Party& bob = link.addParty(kBob);

        alice.engine().sendFilesTo(kBob, {path});
        waitFor([&] { return !bob.recorder().offers().empty(); });
        bob.engine().acceptFileTransfer(kAlice, QStringLiteral("Bob"), target.path(),
                                        bob.recorder().offers().back().files, true);
        waitFor([&] {
            return alice.recorder().sending(kBob).completed == 1 && bob.recorder().receiving(kAlice).completed == 1;
        });

        state.PauseTiming();
        if (QFileInfo(QDir(target.path()).filePath(QStringLiteral("payload.bin"))).size() != kFileSize)
            state.SkipWithError("the file did not arrive whole");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(moveFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
