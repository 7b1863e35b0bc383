// How long a queued CONTROL message takes from the communicator to an echoing server on loopback and back into the
// channel's receive queue: the relay wakes for the queued message and for the answer, so the round trip is bound by
// the work, not by the relay's 30 ms wait.

#include "session/communicator/ScriptedServer.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/TestConnector.h"
#include "session/wire/MessageIds.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using session::communicator::SessionCommunicator;
using session::communicator::SessionCommunicatorController;
using session::communicator::channel::PData;

QSharedPointer<PData> takeOne(SessionCommunicator& communicator)
{
    QSharedPointer<PData> message;
    while (!communicator.receiveControl(message) || message->length() < 2) {
    }
    return message;
}

void BM_ControlRoundTrip(benchmark::State& state)
{
    test::ScriptedServer server;
    server.setEcho(true);
    SessionCommunicatorController controller;
    SessionCommunicator& communicator = *controller.getSessionCommunicator();
    communicator.setConnector(std::make_unique<test::TestConnector>(server.port(test::ScriptedServer::Control),
                                                                    server.port(test::ScriptedServer::Screen)));
    communicator.setMaxIdleParticipantTime(0);
    controller.start();
    communicator.joinSession({}, {}, QStringLiteral("123456789"), {}, QStringLiteral("bench"), false);
    while (communicator.getState() != SessionCommunicator::CS_RELAY)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const QByteArray payload(static_cast<qsizetype>(state.range(0)), 'm');
    for (auto _ : state) {
        auto message = QSharedPointer<PData>::create(
            static_cast<unsigned char>(session::communicator::channel::control::REQ_MOUSE_INFO));
        message->append(reinterpret_cast<const unsigned char*>(payload.constData()), static_cast<int>(payload.size()));
        communicator.sendControl(message);
        benchmark::DoNotOptimize(takeOne(communicator));
    }
    state.SetItemsProcessed(state.iterations());
    controller.stop(true);
}
BENCHMARK(BM_ControlRoundTrip)->Arg(16)->Arg(1024)->Arg(64 * 1024)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
