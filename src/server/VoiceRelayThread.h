#pragma once

#include "server/VoiceRelay.h"

#include <QHostAddress>
#include <QString>
#include <QThread>

#include <memory>

/// The voice relay on a thread of its own, so that what comes to the voice port, however much, never delays the
/// web service or the session server on the server's thread. The relay shares nothing with them.
///
/// Made and destroyed on the server's thread; the relay is made, listens and is destroyed on its own thread. The two
/// threads meet only at the start, through a mutex of our own, and at the end, through the thread's end.
class VoiceRelayThread {
public:
    VoiceRelayThread() = default;
    /// Stops the relay, which tells its clients, then the thread.
    ~VoiceRelayThread();
    VoiceRelayThread(const VoiceRelayThread&) = delete;
    VoiceRelayThread& operator=(const VoiceRelayThread&) = delete;

    /// Starts the thread and the relay on it; false, with the reason in `error`, when it cannot listen.
    bool start(const VoiceRelay::Settings& settings, const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_port; }

private:
    std::unique_ptr<QThread> m_thread;
    quint16 m_port = 0;
};
