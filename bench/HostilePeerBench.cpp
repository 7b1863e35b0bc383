// Hostile peers against the real server process, and what a legitimate user sees meanwhile; `quiet` is the same
// without an attack. Each case runs one
// attack on a thread of its own while the bench's thread asks the web service for a key every 20 ms and, for the
// voice flood, sends a module message through the session server to itself; the counters tell the slowest of those
// answers, the server's peak and final resident memory, and what the attack got.
//
// `inflateBombs`: ten participants each send one 61 KB zlib packet on CONTROL and one on SCREEN that inflate to
// 60 MiB. `unfinishedPackets`: ten participants each announce a 64 MiB SCREEN packet (the largest channel), send
// all but a byte of it at once and then a byte every 5 s, for 60 s; on CONTROL such an announcement ends the
// connection at once. `voiceHellos`: Hellos from 1,000 UDP ports,
// each saying Hello again every 150 ms as a client that hears nothing does, for 10 s, never acknowledged.

#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"
#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "server/SessionClient.h"

#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using servertest::HttpLink;
using servertest::ServerProcess;
using servertest::ServiceClient;
using servertest::SessionClient;
using Clock = std::chrono::steady_clock;

constexpr int kParticipants = 10;
constexpr int kMiB = 1024 * 1024;
constexpr unsigned char kControlPing = 1;
/// The packet header's flags of enciphered and of zlib-compressed bytes.
constexpr unsigned char kAes = 0x80;
constexpr unsigned char kZlib = 0x40;

struct Meeting {
    ServerProcess server;
    SessionClient::Target target;

    Meeting()
    {
        server.addAccount("alice", "alice-password");
        server.start();
        ServiceClient alice(server.webPort(), "alice", "alice-password");
        target = SessionClient::createSession(alice, server.sessionPort(), QStringLiteral("Alice"));
    }
};

/// Asks for a key every 20 ms while `running`; the slowest answer in milliseconds, or -1 when one never came.
double slowestWebAnswer(const ServerProcess& server, const std::atomic<bool>& running,
                        const std::function<void()>& alsoEachRound = {})
{
    double slowest = 0;
    while (running) {
        HttpLink web(server.webPort());
        const auto asked = Clock::now();
        const int status = web.exchange("GET", "/getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=00").status;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
        if (status != 200)
            return -1;
        slowest = std::max(slowest, ms);
        if (alsoEachRound)
            alsoEachRound();
        QThread::msleep(20);
    }
    return slowest;
}

/// The same requests without an attack: the web service's usual time.
void quiet(benchmark::State& state)
{
    for (auto _ : state) {
        Meeting meeting;
        std::atomic<bool> running = true;
        std::thread timer([&] {
            QThread::sleep(3);
            running = false;
        });
        state.counters["web_slowest_ms"] = slowestWebAnswer(meeting.server, running);
        timer.join();
        state.counters["server_peak_MiB"] = meeting.server.memoryMiB("VmHWM");
    }
}
BENCHMARK(quiet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void inflateBombs(benchmark::State& state)
{
    for (auto _ : state) {
        Meeting meeting;
        const QByteArray bomb = SessionClient::zlibOfZeros(60 * qint64(kMiB));
        std::atomic<bool> running = true;
        std::thread attack([&] {
            std::vector<std::unique_ptr<SessionClient>> mallories;
            for (int i = 0; i < kParticipants; ++i) {
                mallories.push_back(std::make_unique<SessionClient>(meeting.target, QStringLiteral("M%1").arg(i)));
                mallories.back()->join();
            }
            for (auto& mallory : mallories) {
                for (const auto channel : {SessionClient::Control, SessionClient::Screen})
                    mallory->sendCompressed(channel, bomb, kZlib);
            }
            // They stay while the server holds what it holds.
            QThread::sleep(3);
            running = false;
        });
        state.counters["web_slowest_ms"] = slowestWebAnswer(meeting.server, running);
        attack.join();
        state.counters["server_peak_MiB"] = meeting.server.memoryMiB("VmHWM");
        state.counters["server_after_MiB"] = meeting.server.memoryMiB("VmRSS");
    }
}
BENCHMARK(inflateBombs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void unfinishedPackets(benchmark::State& state)
{
    for (auto _ : state) {
        Meeting meeting;
        std::atomic<bool> running = true;
        std::atomic<double> heldAt30 = 0;
        std::atomic<double> heldAt55 = 0;
        const auto started = Clock::now();
        // Each participant on a thread of its own, so that all of them send at once.
        std::vector<std::thread> attackers;
        for (int i = 0; i < kParticipants; ++i) {
            attackers.emplace_back([&, i] {
                SessionClient mallory(meeting.target, QStringLiteral("M%1").arg(i));
                mallory.join();
                mallory.sendRaw(SessionClient::Screen,
                                SessionClient::header(64 * kMiB, kAes) + QByteArray(64 * kMiB - 1, 'x'));
                while (Clock::now() - started < std::chrono::seconds(60)) {
                    QThread::sleep(5);
                    mallory.sendRaw(SessionClient::Screen, "x");
                    // CONTROL stays alive too, with a ping of the client's own.
                    mallory.sendControl(QByteArray(1, char(kControlPing)) + "alive");
                }
            });
        }
        std::thread sampler([&] {
            while (Clock::now() - started < std::chrono::seconds(60)) {
                QThread::msleep(500);
                const auto elapsed = Clock::now() - started;
                if (elapsed >= std::chrono::seconds(30) && heldAt30 == 0)
                    heldAt30 = meeting.server.memoryMiB("VmRSS");
                if (elapsed >= std::chrono::seconds(55) && heldAt55 == 0)
                    heldAt55 = meeting.server.memoryMiB("VmRSS");
            }
            running = false;
        });
        state.counters["web_slowest_ms"] = slowestWebAnswer(meeting.server, running);
        sampler.join();
        for (std::thread& attacker : attackers)
            attacker.join();
        state.counters["server_peak_MiB"] = meeting.server.memoryMiB("VmHWM");
        state.counters["server_at_30s_MiB"] = heldAt30.load();
        state.counters["server_at_55s_MiB"] = heldAt55.load();
    }
}
BENCHMARK(unfinishedPackets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void voiceHellos(benchmark::State& state)
{
    for (auto _ : state) {
        Meeting meeting;
        // A legitimate participant, whose module message to itself measures the session relay.
        SessionClient alice(meeting.target, "Alice");
        alice.join();
        const QByteArray note = SessionClient::moduleMessage(61, alice.partyId(), {alice.partyId()}, "note");
        double relaySlowest = 0;
        const auto relayRound = [&] {
            const auto sent = Clock::now();
            alice.sendControl(note);
            while (alice.nextControl() != note) {
            }
            relaySlowest =
                std::max(relaySlowest, std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        };
        std::atomic<bool> running = true;
        std::atomic<qint64> sent = 0;
        std::atomic<qint64> received = 0;
        std::thread attack([&] {
            voice::VoiceCipher cipher(voice::kDefaultServerPassword);
            voice::Message hello;
            hello.type = voice::MessageType::Hello;
            hello.text = "Flood";
            hello.secondText = "an identity";
            const auto packet = cipher.encipher(hello.toBytes());
            std::vector<std::unique_ptr<QUdpSocket>> ports;
            for (int i = 0; i < 1000; ++i) {
                ports.push_back(std::make_unique<QUdpSocket>());
                ports.back()->bind(QHostAddress::LocalHost, 0);
            }
            const auto started = Clock::now();
            while (Clock::now() - started < std::chrono::seconds(10)) {
                for (auto& port : ports) {
                    port->writeDatagram(reinterpret_cast<const char*>(packet.data()), qint64(packet.size()),
                                        QHostAddress::LocalHost, meeting.server.voicePort());
                    sent += qint64(packet.size());
                    while (port->hasPendingDatagrams())
                        received += port->receiveDatagram().data().size();
                }
                QThread::msleep(150);
            }
            running = false;
        });
        state.counters["web_slowest_ms"] = slowestWebAnswer(meeting.server, running, relayRound);
        attack.join();
        state.counters["relay_slowest_ms"] = relaySlowest;
        state.counters["voice_bytes_out_per_in"] = sent > 0 ? double(received) / double(sent) : 0;
        state.counters["server_peak_MiB"] = meeting.server.memoryMiB("VmHWM");
    }
}
BENCHMARK(voiceHellos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
