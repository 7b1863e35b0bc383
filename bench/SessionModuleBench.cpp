// How long a module message takes from one participant's communicator through the local nevaro-server to another's
// and back: both create and join through the server's directory first, as the program does.

#include "base/SocketSystem.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/wire/MessageIds.h"
#include "web/ProxyManager.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using session::communicator::SessionCommunicator;
using session::communicator::SessionCommunicatorController;
using session::communicator::channel::PData;
namespace control = session::communicator::channel::control;

constexpr unsigned char kModule = session::communicator::channel::modules::MM_CLIPBOARD_DATA;

// The password is rebuilt from the login, so "alice" asks with "alice-password"; the accounts
// added to the server below must follow the same pattern.
QString tokenOf(const QString& login)
{
    return QString::fromLatin1(servertest::ServiceClient::token(login, login + QStringLiteral("-password")));
}

// Polls once a millisecond and returns only when the state is seen, so it suits a state that
// lasts, not one passed through between two polls.
void waitForState(SessionCommunicator& communicator, int state)
{
    while (communicator.getState() != state)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// The next module message of the channel's receive queue; notices on the way are dropped.
void takeModuleMessage(SessionCommunicator& communicator)
{
    QSharedPointer<PData> message;
    for (;;) {
        // The length test comes first because two bytes are read: byte 0 is the command, byte 1
        // the module. A failed receive or another message just starts the next turn.
        if (communicator.receiveControl(message) && message->length() > 1 &&
            message->data()[0] == control::CMD_MODULE_MESSAGE && message->data()[1] == kModule)
            return;
    }
}

void BM_ModuleMessageRoundTrip(benchmark::State& state)
{
    SocketSystem::initialize();
    QTemporaryDir folder;
    servertest::ServerProcess server;
    server.addAccount(QStringLiteral("alice"), QStringLiteral("alice-password"));
    server.addAccount(QStringLiteral("bob"), QStringLiteral("bob-password"));
    server.start();
    const QString url = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
    ProxyManager::Instance()->initializeProxyConfigurationsPool(folder.path(), QStringLiteral("connections.ini"), url,
                                                                url);

    SessionCommunicatorController aliceController;
    SessionCommunicatorController bobController;
    SessionCommunicator& alice = *aliceController.getSessionCommunicator();
    SessionCommunicator& bob = *bobController.getSessionCommunicator();
    // Both communicators get the directory's address before their controllers start and before
    // either asks for a session.
    for (SessionCommunicator* c : {&alice, &bob})
        c->addServerUrl(url);
    aliceController.start();
    bobController.start();
    alice.createSession(QStringLiteral("alice"), tokenOf(QStringLiteral("alice")), {}, {}, false, false);
    // Bob's join takes its session key from Alice's communicator, so her session has to be up
    // before he starts.
    waitForState(alice, SessionCommunicator::CS_RELAY);
    bob.joinSession(QStringLiteral("bob"), tokenOf(QStringLiteral("bob")), alice.getSessionKey(), {},
                    QStringLiteral("bob"), false);
    waitForState(bob, SessionCommunicator::CS_RELAY);
    // Both know each other before the first message.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Filled once, outside the timed loop, with 16 or 1024 bytes. `data` points into this array,
    // which therefore has to stay unchanged and alive until the last send.
    const QByteArray payload(static_cast<qsizetype>(state.range(0)), 'm');
    const auto* data = reinterpret_cast<const unsigned char*>(payload.constData());
    const int size = static_cast<int>(payload.size());
    std::vector<double> times;
    for (auto _ : state) {
        // Each trip is timed by hand because the library reports an average, while the counters
        // below need the single values.
        const auto start = std::chrono::steady_clock::now();
        alice.sendModuleMessage(kModule, bob.getPartyId(), data, size, alice.getPartyId());
        // Bob answers only after the message has arrived, so one message is under way at a time
        // and a sample covers both directions.
        takeModuleMessage(bob);
        bob.sendModuleMessage(kModule, alice.getPartyId(), data, size, bob.getPartyId());
        takeModuleMessage(alice);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // The counters pick by index from the sorted times: of 100 samples, the median is index 50 and
    // the p90 index 90. Both indexes stay below the size for any count but zero, which yields 0.0.
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["p90_us"] = times.empty() ? 0.0 : times[times.size() * 9 / 10];
    // Both controllers stop while the server, a local of this function, is still running.
    bobController.stop(true);
    aliceController.stop(true);
}
// Much of a trip is spent in other threads and in the server process, which this thread's CPU time
// would not show; hence wall-clock time.
BENCHMARK(BM_ModuleMessageRoundTrip)->Arg(16)->Arg(1024)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
