#pragma once

#include "server/TcpListener.h"

#include <QByteArray>
#include <QObject>

#include <chrono>

class SessionChannelHandler;

/// The session port. Every connection starts with one byte that says what it is: the check service's byte, after
/// which the check service answers the probe and closes, or the channel byte, after which the connection goes to the
/// session server. Anything else, or silence, ends the connection.
///
/// Lives on the server's thread.
class SessionPort : public QObject {
    Q_OBJECT

public:
    /// The probe must be complete, and its answer taken, within this time of the first byte, or within the
    /// first-byte time-out when that is shorter.
    static constexpr std::chrono::seconds kCheckTimeout{5};

    /// The probe as it travels (the word, "\r", "\n") and the answer word. The first byte must come within
    /// `firstByteTimeout` of the connection.
    /// Connections are admitted by `policy`; one counts as unadmitted until its check is answered, or as a channel
    /// until the channel handler's handshake is done.
    SessionPort(AdmissionPolicy& policy, const QByteArray& probe, const QByteArray& answer,
                std::chrono::milliseconds firstByteTimeout, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port, QString* error)
    {
        return m_listener.listen(address, port, error);
    }
    quint16 port() const { return m_listener.port(); }

    /// Until one is set, session channels are closed as they arrive.
    void setChannelHandler(SessionChannelHandler* handler) { m_channelHandler = handler; }

private:
    void greet(QTcpSocket* socket, TcpListener::Admission admission);

    QByteArray m_probe;
    QByteArray m_answer;
    std::chrono::milliseconds m_firstByteTimeout;
    SessionChannelHandler* m_channelHandler = nullptr;
    TcpListener m_listener;
};
