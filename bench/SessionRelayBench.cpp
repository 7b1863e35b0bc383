// The session server's screen relay: one presenter's 200 kB updates copied to 25 viewers, through the real server
// process. Besides the time per update, the counters tell the server's share of one core at the measured rate, its
// CPU time per update, and its resident memory at the end.
//
// `relayToViewers` goes in lock step: one update, then every viewer reads it in turn, so its rate includes the
// bench's own reading. `streamAt30PerSecond` is the stream as a meeting has it: the presenter sends 30 updates a
// second, each viewer reads on a thread of its own, and the counters tell how late the last viewer had each update;
// it runs one meeting of 25 viewers, one of 100, and four of 25 side by side.

#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "server/SessionClient.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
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

/// User and system time of the process, or with `thread` of that one thread, in seconds.
double cpuSeconds(qint64 pid, qint64 thread = 0)
{
    QFile stat(thread == 0 ? QStringLiteral("/proc/%1/stat").arg(pid)
                           : QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the file, counted from the state, which is field 3.
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

/// 200 kB of random bytes, as compressed screen data is to zlib, as one whole stream.
QByteArray screenUpdate()
{
    std::mt19937 random(7);
    QByteArray update(kUpdateBytes, '\0');
    for (char& byte : update)
        byte = static_cast<char>(random());
    update[0] = static_cast<char>(kDataStartEnd);
    return update;
}

void relayToViewers(benchmark::State& state)
{
    ServerProcess server;
    server.addAccount("alice", "alice-password");
    server.start();
    ServiceClient alice(server.webPort(), "alice", "alice-password");
    const SessionClient::Target target = SessionClient::createSession(alice, server.sessionPort(), "Alice");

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

    const QByteArray update = screenUpdate();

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
    state.counters["server_rss_MB"] = server.memoryMiB("VmRSS");
    state.SetBytesProcessed(state.iterations() * qint64(kUpdateBytes) * kViewers);
}
BENCHMARK(relayToViewers)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

/// One meeting of the streaming run: its presenter, when it sent each update, and per viewer when each came.
struct Meeting {
    std::unique_ptr<SessionClient> presenter;
    std::vector<std::chrono::steady_clock::time_point> sent;
    std::vector<std::vector<std::chrono::steady_clock::time_point>> arrivals;
};

/// `state.range(0)` meetings side by side, each of one presenter and `state.range(1)` viewers. Every presenter sends
/// 30 updates a second, one after the other; the lateness counters are of the last viewer of any meeting, counted
/// from when its own presenter sent the update.
void streamAt30PerSecond(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kUpdates = 150;
    constexpr auto kInterval = std::chrono::microseconds(1000000 / 30);
    const int meetingCount = static_cast<int>(state.range(0));
    const int viewerCount = static_cast<int>(state.range(1));

    ServerProcess server;
    server.addAccount("alice", "alice-password");
    server.start();
    ServiceClient alice(server.webPort(), "alice", "alice-password");
    std::vector<Meeting> meetings(static_cast<std::size_t>(meetingCount));
    std::vector<SessionClient::Target> targets;
    for (Meeting& meeting : meetings) {
        targets.push_back(SessionClient::createSession(alice, server.sessionPort(), "Alice"));
        meeting.presenter = std::make_unique<SessionClient>(targets.back(), "Presenter");
        if (meeting.presenter->join().refusal != 0) {
            state.SkipWithError("a presenter could not join");
            return;
        }
        meeting.presenter->sendControl(QByteArray(1, '\x03'));
        meeting.presenter->sendControl(SessionClient::command(76, meeting.presenter->partyId()));
        meeting.arrivals.resize(static_cast<std::size_t>(viewerCount));
    }

    // Each viewer lives on its own thread, where its sockets are made, and writes down when each update came.
    std::atomic<int> joined = 0;
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int m = 0; m < meetingCount; ++m) {
        for (int i = 0; i < viewerCount; ++i) {
            threads.emplace_back([&, m, i] {
                SessionClient viewer(targets[std::size_t(m)], QStringLiteral("Viewer %1").arg(i));
                if (viewer.join().refusal != 0) {
                    ++failures;
                    ++joined;
                    return;
                }
                ++joined;
                if (!viewer.next(SessionClient::Screen).startsWith(char(kScreenInfo))) {
                    ++failures;
                    return;
                }
                auto& times = meetings[std::size_t(m)].arrivals[std::size_t(i)];
                for (int update = 0; update < kUpdates; ++update) {
                    if (viewer.next(SessionClient::Screen).size() != kUpdateBytes) {
                        ++failures;
                        return;
                    }
                    times.push_back(Clock::now());
                }
            });
        }
    }
    while (joined.load() < meetingCount * viewerCount)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const QByteArray update = screenUpdate();
    const qint64 pid = server.process().processId();
    double cpu = 0;
    double mainThreadCpu = 0;
    for (auto _ : state) {
        for (Meeting& meeting : meetings)
            meeting.presenter->send(SessionClient::Screen, QByteArray(1, char(kScreenInfo)) + QByteArray(1024, 'i'));
        const double cpuBefore = cpuSeconds(pid);
        const double mainThreadBefore = cpuSeconds(pid, pid);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kUpdates; ++i) {
            std::this_thread::sleep_until(start + i * kInterval);
            for (Meeting& meeting : meetings) {
                meeting.sent.push_back(Clock::now());
                meeting.presenter->send(SessionClient::Screen, update);
            }
        }
        for (std::thread& thread : threads)
            thread.join();
        cpu = cpuSeconds(pid) - cpuBefore;
        mainThreadCpu = cpuSeconds(pid, pid) - mainThreadBefore;
    }
    if (failures.load() != 0) {
        state.SkipWithError("a viewer missed an update");
        return;
    }

    std::vector<double> lateness;
    const Clock::time_point first = meetings.front().sent.front();
    Clock::time_point last = first;
    for (int i = 0; i < kUpdates; ++i) {
        double worst = 0;
        for (const Meeting& meeting : meetings) {
            const Clock::time_point sent = meeting.sent[std::size_t(i)];
            for (const auto& times : meeting.arrivals) {
                worst =
                    std::max(worst, std::chrono::duration<double, std::milli>(times[std::size_t(i)] - sent).count());
                last = std::max(last, times[std::size_t(i)]);
            }
        }
        lateness.push_back(worst);
    }
    std::sort(lateness.begin(), lateness.end());
    const double wall = std::chrono::duration<double>(last - first).count();
    state.counters["updates_per_s"] = double(kUpdates - 1) / wall;
    state.counters["last_viewer_median_ms"] = lateness[lateness.size() / 2];
    state.counters["last_viewer_p90_ms"] = lateness[lateness.size() * 9 / 10];
    state.counters["last_viewer_max_ms"] = lateness.back();
    state.counters["server_cores"] = cpu / wall;
    // The server's own thread, which reads every message and hands out the copies: the one that cannot be shared.
    state.counters["server_main_thread_cores"] = mainThreadCpu / wall;
    state.counters["server_rss_MB"] = server.memoryMiB("VmRSS");
}
BENCHMARK(streamAt30PerSecond)
    ->ArgNames({"meetings", "viewers"})
    ->Args({1, kViewers})
    ->Args({1, 100})
    ->Args({4, kViewers})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
