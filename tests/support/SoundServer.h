#pragma once

#include "support/ChildProcess.h"

#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace test {

/// A sound server of the test's own on a socket in a temporary folder, with a null sink for each name (48 kHz,
/// mono); the source "<name>.monitor" records what is played to it. While it lives, PULSE_SERVER and
/// PULSE_RUNTIME_PATH of this process name it, so code under test finds it and no other.
class SoundServer {
public:
    static constexpr int kRate = 48000;

    /// Throws when the server does not come up.
    explicit SoundServer(const QStringList& sinks);
    ~SoundServer();

    /// What PULSE_SERVER holds: "unix:<socket>".
    QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QByteArray m_address;
    std::unique_ptr<ChildProcess> m_process;
};

/// Plays a sine tone into a sink on a thread of its own until destroyed.
class TonePlayer {
public:
    TonePlayer(const QByteArray& server, const QString& sink, double frequency, double amplitude);
    ~TonePlayer();

private:
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

/// Records a source on a thread of its own until destroyed.
class SoundRecorder {
public:
    SoundRecorder(const QByteArray& server, const QString& source);
    ~SoundRecorder();

    /// What came since the last call.
    std::vector<std::int16_t> take();

private:
    std::atomic<bool> m_running{true};
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::thread m_thread;
};

/// The amplitude (0 to 1 of full scale) of the component at `frequency` in 48 kHz samples.
double toneAmplitude(std::span<const std::int16_t> samples, double frequency);

} // namespace test
