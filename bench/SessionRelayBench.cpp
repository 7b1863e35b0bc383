// The session server's screen relay: one presenter's 200 kB updates copied to 25 viewers, through the real server
// process. Besides the time per update, the counters tell the server's share of one core at the measured rate, its
// CPU time per update, and its resident memory at the end.

#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "server/SessionClient.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

using servertest::ServerProcess;
using servertest::ServiceClient;
using servertest::SessionClient;

constexpr int kViewers = 25;
constexpr int kUpdateBytes = 200 * 1024;
constexpr unsigned char kScreenInfo = 233;
constexpr unsigned char kDataStartEnd = 235;

/// User and system time of the process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the file, counted from the state, which is field 3.
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void relayToViewers(benchmark::State& state)
{
    ServerProcess server;
    server.addAccount("alice", "alice-password");
    server.start();
    ServiceClient alice(server.webPort(), "alice", "alice-password");
    const auto created = alice.post({{"cmd", "CREATE_SESSION"},
                                     {"protocol_version", "4.0"},
                                     {"application_id", "1"},
                                     {"username", ServiceClient::hexText("alice")},
                                     {"session_key", ""},
                                     {"session_password", ""},
                                     {"strict_key", "no"},
                                     {"show_participants", "1"},
                                     {"screen_name", ServiceClient::hexText("Alice")}});
    const SessionClient::Target target{
        server.sessionPort(), created.field("session_id").toInt(), created.field("session_key"), {}};

    SessionClient presenter(target, "Presenter");
    if (presenter.join().refusal != 0) {
        state.SkipWithError("the presenter could not join");
        return;
    }
    presenter.sendControl(QByteArray(1, '\x03'));
    presenter.sendControl(SessionClient::command(76, presenter.partyId()));
    std::vector<std::unique_ptr<SessionClient>> viewers;
    for (int i = 0; i < kViewers; ++i) {
        viewers.push_back(std::make_unique<SessionClient>(target, QStringLiteral("Viewer %1").arg(i)));
        if (viewers.back()->join().refusal != 0) {
            state.SkipWithError("a viewer could not join");
            return;
        }
    }
    presenter.send(SessionClient::Screen, QByteArray(1, char(kScreenInfo)) + QByteArray(1024, 'i'));
    for (auto& viewer : viewers)
        viewer->next(SessionClient::Screen);

    // Screen data is compressed already: random bytes are what zlib meets.
    std::mt19937 random(7);
    QByteArray update(kUpdateBytes, '\0');
    for (char& byte : update)
        byte = static_cast<char>(random());
    update[0] = static_cast<char>(kDataStartEnd);

    const qint64 pid = server.process().processId();
    const double cpuBefore = cpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        presenter.send(SessionClient::Screen, update);
        for (auto& viewer : viewers) {
            if (viewer->next(SessionClient::Screen).size() != update.size()) {
                state.SkipWithError("a viewer missed an update");
                return;
            }
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuSeconds(pid) - cpuBefore;
    const double updates = double(state.iterations());
    state.counters["updates_per_s"] = updates / wall;
    state.counters["server_cpu_ms_per_update"] = 1000.0 * cpu / updates;
    state.counters["server_cores_at_30_per_s"] = 30.0 * cpu / updates;
    state.counters["server_rss_MB"] = residentMegabytes(pid);
    state.SetBytesProcessed(state.iterations() * qint64(kUpdateBytes) * kViewers);
}
BENCHMARK(relayToViewers)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
