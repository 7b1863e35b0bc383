// Moving one 100 MB file, stop and wait with 20000-byte chunks, in two ways that one run compares:
// - `moveFile`: between two file-transfer engines in one process, each side's messages handled on a thread of its
//   own as a session thread would. No network: what the engine itself costs, reading, framing, writing and
//   acknowledging.
// - `moveFileThroughServer`: between the engines of two session communicators that created and joined a session
//   through the local nevaro-server's directory, every chunk and acknowledgement relayed by its session server over
//   the encrypted, compressed channels, as between two programs.

#include "base/SocketSystem.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/TestLink.h"
#include "filetransfer/TransferRecorder.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "web/ProxyManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

// Times whole file transfers, from the sender's offer until both sides report completion. Each
// pass follows the same steps: offer the file, wait until the receiver has recorded the offer,
// accept it with the files it names, then wait for both recorders. moveFile builds a new link for
// each pass, so its counts start at zero, while moveFileThroughServer keeps its two participants
// and has to follow counts that grow. The size of the received file is checked with the clock
// stopped.
constexpr qint64 kFileSize = 100'000'000;
constexpr int kAlice = 1;
constexpr int kBob = 2;

QString makeFile(const QTemporaryDir& folder)
{
    // 25,000,000 words of four bytes give exactly kFileSize. The size has to stay a multiple of
    // four, or the write below would read past the end of the vector.
    std::vector<std::uint32_t> words(kFileSize / sizeof(std::uint32_t));
    // The fixed seed gives the same file in each run, and random content leaves the compressing
    // channels next to nothing to shrink.
    std::mt19937 random(1);
    for (std::uint32_t& word : words)
        word = random();
    const QString path = folder.filePath(QStringLiteral("payload.bin"));
    // Closed by its destructor on return, so the data has left QFile's buffer before anyone opens
    // the path.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(reinterpret_cast<const char*>(words.data()), kFileSize);
    return path;
}

// Polls once a millisecond, which is little beside the time a file of this size takes. There is no
// time limit: it returns only when the condition holds.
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
        // A new folder for each pass, so that payload.bin is not there already. It is declared
        // before the link and therefore removed after the link is gone.
        const QTemporaryDir target;
        test::TestLink link;
        test::TestLink::Party& alice = link.addParty(kAlice);
        test::TestLink::Party& bob = link.addParty(kBob);

        alice.engine().sendFilesTo(kBob, {path});
        // The offer arrives on another thread, and accepting needs the list of files it carries.
        waitFor([&] { return !bob.recorder().offers().empty(); });
        bob.engine().acceptFileTransfer(kAlice, QStringLiteral("Bob"), target.path(),
                                        bob.recorder().offers().back().files, true);
        waitFor([&] {
            return alice.recorder().sending(kBob).completed == 1 && bob.recorder().receiving(kAlice).completed == 1;
        });

        state.PauseTiming();
        // A missing file has size 0 for QFileInfo, so this catches it as well as a short one. Only
        // the length is compared, not the content.
        if (QFileInfo(QDir(target.path()).filePath(QStringLiteral("payload.bin"))).size() != kFileSize)
            state.SkipWithError("the file did not arrive whole");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
// A fixed count instead of one the library works out: five passes move 500 MB.
BENCHMARK(moveFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// One participant's communicator with its file-transfer engine, reports kept by a recorder.
struct Participant {
    explicit Participant(const QString& directory)
    {
        session().addServerUrl(directory);
        // The listeners are set before the controller starts, so that no report can come before
        // there is someone to take it.
        engine().setFileSendListener(&recorder.sendListener());
        engine().setFileReceiveListener(&recorder.receiveListener());
        controller.start();
    }
    ~Participant()
    {
        controller.stop(true);
        engine().setFileSendListener(nullptr);
        engine().setFileReceiveListener(nullptr);
    }
    session::communicator::SessionCommunicator& session() { return *controller.getSessionCommunicator(); }
    session::communicator::file::FileTransferEngine& engine() { return *controller.getFileTransferEngine(); }

    // Declared before the controller, so it is destroyed after it and outlives the engine that
    // reports to it.
    test::TransferRecorder recorder;
    session::communicator::SessionCommunicatorController controller;
};

// Relies on the rule that an account's password is its login followed by -password; the accounts
// added to the server below have to keep to it.
QString tokenOf(const QString& login)
{
    return QString::fromLatin1(servertest::ServiceClient::token(login, login + QStringLiteral("-password")));
}

void moveFileThroughServer(benchmark::State& state)
{
    using session::communicator::SessionCommunicator;
    SocketSystem::initialize();
    const QTemporaryDir source;
    const QString path = makeFile(source);
    servertest::ServerProcess server;
    server.addAccount(QStringLiteral("alice"), QStringLiteral("alice-password"));
    server.addAccount(QStringLiteral("bob"), QStringLiteral("bob-password"));
    server.start();
    // Put together after the start, with the port the server then reports; both participants find
    // the server through this address.
    const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
    ProxyManager::Instance()->initializeProxyConfigurationsPool(source.path(), QStringLiteral("connections.ini"),
                                                                directory, directory);

    Participant alice(directory);
    Participant bob(directory);
    alice.session().createSession(QStringLiteral("alice"), tokenOf(QStringLiteral("alice")), {}, {}, false, false);
    // The session has to be up before its key is read, as Bob joins with that key.
    waitFor([&] { return alice.session().getState() == SessionCommunicator::CS_RELAY; });
    bob.session().joinSession(QStringLiteral("bob"), tokenOf(QStringLiteral("bob")), alice.session().getSessionKey(),
                              {}, QStringLiteral("Bob"), false);
    waitFor([&] { return bob.session().getState() == SessionCommunicator::CS_RELAY; });
    // Read once both are in the relay state. Here the numbers come from the session, unlike the
    // fixed ones the direct link uses.
    const int aliceId = alice.session().getPartyId();
    const int bobId = bob.session().getPartyId();

    int moved = 0;
    for (auto _ : state) {
        const QTemporaryDir target;
        alice.engine().sendFilesTo(bobId, {path});
        // The recorder keeps the offers of earlier passes, so a new one shows as a larger count:
        // the first pass waits for more than 0 offers, the second for more than 1.
        waitFor([&] { return bob.recorder.offers().size() > std::size_t(moved); });
        bob.engine().acceptFileTransfer(aliceId, QStringLiteral("Bob"), target.path(),
                                        bob.recorder.offers().back().files, true);
        // Raised before the wait below, because the completed counts include the transfer now
        // under way: they have to reach 1 in the first pass and 2 in the second.
        ++moved;
        waitFor([&] {
            return alice.recorder.sending(bobId).completed == moved &&
                   bob.recorder.receiving(aliceId).completed == moved;
        });

        state.PauseTiming();
        if (QFileInfo(QDir(target.path()).filePath(QStringLiteral("payload.bin"))).size() != kFileSize)
            state.SkipWithError("the file did not arrive whole");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(moveFileThroughServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
