/*
 * Runs a pulseaudio process from a generated script and provides a player and a recorder as its
 * clients. Both open their stream on the caller's thread, so that a failure throws from the
 * constructor, and then leave it to a thread that moves one chunk at a time and frees the stream
 * at its end. Their destructors clear a flag and join that thread. toneAmplitude measures how
 * strong one frequency is in the recorded samples.
 */
#include "support/SoundServer.h"

#include "support/Wait.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <pulse/simple.h>

namespace test {
namespace {

// Samples in 20 ms: 48000 / 50 = 960.
constexpr int kChunk = SoundServer::kRate / 50;

// Returns null on failure; otherwise the caller must free the stream.
pa_simple* openStream(const QByteArray& server, const QString& device, bool record)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, SoundServer::kRate, 1};
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    // The sizes are in bytes, two per sample: playback aims at 960 * 2 * 2 = 3840 bytes, or 40 ms,
    // in the server's buffer, and recording delivers fragments of 1920 bytes, or 20 ms. The fields
    // set to -1 leave the choice to the server.
    attributes.tlength = kChunk * 2 * 2;
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = kChunk * 2;
    const QByteArray name = device.toUtf8();
    return pa_simple_new(server.constData(), "nevaro test", record ? PA_STREAM_RECORD : PA_STREAM_PLAYBACK,
                         name.constData(), "test", &spec, nullptr, &attributes, nullptr);
}

} // namespace

SoundServer::SoundServer(const QStringList& sinks)
{
    const QString socket = m_folder.filePath(QStringLiteral("native"));
    m_address = "unix:" + socket.toUtf8();
    QFile script(m_folder.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the sound server's script");
    script.write(
        QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n").arg(socket).toUtf8());
    for (const QString& sink : sinks)
        script.write(QStringLiteral("load-module module-null-sink sink_name=%1 rate=%2 channels=1\n")
                         .arg(sink)
                         .arg(kRate)
                         .toUtf8());
    script.close();
    const QString folder = m_folder.path();
    m_process = std::make_unique<ChildProcess>(
        QStringLiteral("pulseaudio"),
        QStringList{"-n", "-F", script.fileName(), "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                    "--log-target=stderr"},
        ChildProcess::Environment{{"HOME", folder}, {"PULSE_RUNTIME_PATH", folder}, {"XDG_RUNTIME_DIR", folder}});
    // The socket file alone does not show that the server is ready for streams, so a playback
    // stream must also open on the first sink.
    const bool up = waitUntil([&] {
        if (!QFile::exists(socket))
            return false;
        pa_simple* probe = openStream(m_address, sinks.value(0), false);
        if (probe != nullptr)
            pa_simple_free(probe);
        return probe != nullptr;
    });
    if (!up)
        throw std::runtime_error("the sound server did not start: " + m_process->output().toStdString());
    // Set only after the last point that can throw: a constructor that throws runs no destructor,
    // so the variables would stay behind.
    qputenv("PULSE_SERVER", m_address);
    qputenv("PULSE_RUNTIME_PATH", folder.toUtf8());
}

SoundServer::~SoundServer()
{
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
}

TonePlayer::TonePlayer(const QByteArray& server, const QString& sink, double frequency, double amplitude)
{
    pa_simple* stream = openStream(server, sink, false);
    if (stream == nullptr)
        throw std::runtime_error("cannot play into " + sink.toStdString());
    m_thread = std::thread([this, stream, frequency, amplitude] {
        std::vector<std::int16_t> chunk(kChunk);
        // Counts on across chunks, so the sine has no jump where one chunk meets the next. At 1000
        // Hz a period is 48 samples, and a chunk holds 20 of them.
        long position = 0;
        while (m_running) {
            for (auto& sample : chunk) {
                const double phase =
                    2 * std::numbers::pi * frequency * static_cast<double>(position++) / SoundServer::kRate;
                // An amplitude of 1 peaks at 32767, the largest 16-bit sample; a larger one would
                // not fit.
                sample = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(phase)));
            }
            // The write blocks while the buffer is full, which keeps the loop at the pace of the
            // sound.
            if (pa_simple_write(stream, chunk.data(), chunk.size() * 2, nullptr) < 0)
                break;
        }
        pa_simple_free(stream);
    });
}

TonePlayer::~TonePlayer()
{
    m_running = false;
    m_thread.join();
}

SoundRecorder::SoundRecorder(const QByteArray& server, const QString& source)
{
    pa_simple* stream = openStream(server, source, true);
    if (stream == nullptr)
        throw std::runtime_error("cannot record " + source.toStdString());
    m_thread = std::thread([this, stream] {
        std::vector<std::int16_t> chunk(kChunk);
        while (m_running) {
            if (pa_simple_read(stream, chunk.data(), chunk.size() * 2, nullptr) < 0)
                break;
            // The lock is taken after the blocking read, so take() does not wait for sound to
            // arrive.
            std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), chunk.begin(), chunk.end());
        }
        pa_simple_free(stream);
    });
}

SoundRecorder::~SoundRecorder()
{
    m_running = false;
    // The thread sees the flag only between chunks, so the join lasts until the read in progress
    // returns.
    m_thread.join();
}

std::vector<std::int16_t> SoundRecorder::take()
{
    std::lock_guard lock(m_mutex);
    // Leaves an empty vector behind, so each sample is handed out once.
    return std::exchange(m_samples, {});
}

double toneAmplitude(std::span<const std::int16_t> samples, double frequency)
{
    if (samples.empty())
        return 0;
    // Goertzel's single-bin transform.
    const double w = 2 * std::numbers::pi * frequency / SoundServer::kRate;
    const double coefficient = 2 * std::cos(w);
    double previous = 0;
    double beforePrevious = 0;
    for (const std::int16_t sample : samples) {
        const double current = sample / 32768.0 + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The squared magnitude at this frequency. A sine of amplitude A over n samples has the
    // magnitude A * n / 2, so the result is scaled by 2 / n: 4800 samples of amplitude 0.5 give
    // 1200, and 2 * 1200 / 4800 = 0.5. This holds best when the samples span whole periods.
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // Rounding can take a power near zero below it, and the square root would then be NaN.
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

} // namespace test
