#pragma once

#include "server/VoiceRelay.h"

#include <QHostAddress>
#include <QString>
#include <QThread>

/// The voice relay on a thread of its own, so that what comes to the voice port, however much, never delays the
/// web service or the session server on the server's thread. The relay shares nothing with them.
///
/// Made and destroyed on the server's thread; the relay lives, listens and stops on its own.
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
    QThread m_thread;
    /// Lives on the thread: what the calls into it run on.
    QObject* m_anchor = nullptr;
    VoiceRelay* m_relay = nullptr;
    quint16 m_port = 0;
};
