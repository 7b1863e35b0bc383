/*
 * Sorts the connections of the session port by their first byte: a channel goes to the channel
 * handler, a check is answered and closed, and others are dropped. Each accepted socket gets a
 * Greeting of its own, which holds the socket and its admission ticket until it hands both over or
 * ends. One timer limits each stage, and signals of the socket drive the steps.
 */
#include "server/SessionPort.h"

#include "base/Log.h"
#include "server/SessionChannelHandler.h"
#include "session/wire/ChannelCheck.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

/// The start of one connection of the session port, until it is known what the connection is. Owns the socket
/// until then; deletes itself when it is done.
class Greeting : public QObject {
public:
    Greeting(QTcpSocket* socket, AdmissionTicket unadmitted, const QByteArray& probe, const QByteArray& answer,
             std::chrono::milliseconds firstByteTimeout, SessionChannelHandler* channelHandler, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_unadmitted(std::move(unadmitted))
        , m_probe(probe)
        , m_answer(answer)
        , m_firstByteTimeout(firstByteTimeout)
        , m_channelHandler(channelHandler)
    {
        m_socket->setParent(this);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &Greeting::finish);
        connect(m_socket, &QTcpSocket::readyRead, this, &Greeting::read);
        connect(m_socket, &QTcpSocket::disconnected, this, &Greeting::finish);
        m_deadline.start(m_firstByteTimeout);
        // Bytes that arrived before the connect above raise no new signal, so they are looked for
        // here. Should this already end the greeting, deleteLater keeps the object alive until the
        // constructor has returned.
        read();
    }

private:
    enum class State { FirstByte, Probe, Answered };

    void read()
    {
        if (m_state == State::FirstByte) {
            char first = 0;
            if (!m_socket->getChar(&first))
                return;
            if (static_cast<unsigned char>(first) == ChannelCheck::kChannelByte) {
                handOver();
                return;
            }
            if (static_cast<unsigned char>(first) != ChannelCheck::kServiceByte) {
                finish();
                return;
            }
            m_state = State::Probe;
            // Restarts the timer for the rest of the check, including the sending of the answer.
            m_deadline.start(std::min<std::chrono::milliseconds>(SessionPort::kCheckTimeout, m_firstByteTimeout));
        }
        // Not an else: the probe may have arrived together with the first byte, and no further
        // signal would announce it.
        if (m_state == State::Probe) {
            // Asks only for the missing bytes, so a probe that comes in pieces is put together and
            // never grows past its expected length.
            m_received += m_socket->read(m_probe.size() - m_received.size());
            if (m_received.size() < m_probe.size())
                return;
            if (m_received != m_probe) {
                finish();
                return;
            }
            // The client reads once, so the answer goes in one write.
            m_state = State::Answered;
            m_socket->write(m_answer);
            // Closes only after the answer has been sent; the disconnected signal then leads to
            // finish. The timer keeps running, so a client that does not take the answer is cut
            // off.
            m_socket->disconnectFromHost();
        }
    }

    void handOver()
    {
        m_deadline.stop();
        // From here on the socket's signals belong to the handler; a late one must not reach this
        // object.
        disconnect(m_socket, nullptr, this, nullptr);
        if (m_channelHandler == nullptr) {
            logWarning("SessionPort: a session channel from %1 arrived, but no session server takes channels",
                       m_socket->peerAddress().toString());
            finish();
            return;
        }
        QTcpSocket* socket = m_socket;
        m_socket = nullptr;
        // Without this, deleting the greeting would delete the socket that the handler now owns.
        socket->setParent(nullptr);
        // A channel stays unadmitted until its handshake is done.
        m_channelHandler->takeChannel(socket, std::move(m_unadmitted));
        deleteLater();
    }

    void finish()
    {
        m_deadline.stop();
        if (m_socket != nullptr) {
            // abort() can emit disconnected, which would call finish again.
            disconnect(m_socket, nullptr, this, nullptr);
            m_socket->abort();
        }
        deleteLater();
    }

    QTcpSocket* m_socket;
    AdmissionTicket m_unadmitted;
    QByteArray m_probe;
    QByteArray m_answer;
    std::chrono::milliseconds m_firstByteTimeout;
    SessionChannelHandler* m_channelHandler;
    State m_state = State::FirstByte;
    QByteArray m_received;
    QTimer m_deadline;
};

} // namespace

SessionPort::SessionPort(AdmissionPolicy& policy, const QByteArray& probe, const QByteArray& answer,
                         std::chrono::milliseconds firstByteTimeout, QObject* parent)
    : QObject(parent)
    , m_probe(probe)
    , m_answer(answer)
    , m_firstByteTimeout(firstByteTimeout)
    , m_listener(
          policy, Budget::SessionConnections,
          [this](QTcpSocket* socket, TcpListener::Admission admission) { greet(socket, std::move(admission)); }, this)
{
}

void SessionPort::greet(QTcpSocket* socket, TcpListener::Admission admission)
{
    // Has no other owner than the port as its parent; it normally deletes itself earlier.
    new Greeting(socket, std::move(admission.unadmitted), m_probe, m_answer, m_firstByteTimeout, m_channelHandler,
                 this);
}
