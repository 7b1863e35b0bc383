#pragma once

#include "server/TcpListener.h"
#include "server/WebHandler.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <chrono>

class QTcpSocket;

/// One client connection of the web port: reads requests one after another, hands each to the handler and writes
/// its answer, keeping the connection for further requests while the client wants it.
///
/// Nothing a client sends can hold more than bounded memory or time: a head larger than `Limits::maxHeadBytes`, a
/// body above the handler's limit or beyond what the admission policy grants its source, a body in chunks, a head not
/// complete within `Limits::requestTimeout` of its first byte, a body slower than `Limits::minTransferRate` once the
/// request time-out has passed, a connection idle for `Limits::idleTimeout` between requests, and a client that does
/// not read its answers all end this connection, and only it. The connection reads no more than the part of the
/// request it is at; what the client sends beyond that waits in the socket's bounded buffer.
///
/// Owns its socket; deletes itself when the connection has ended. Lives on the server's thread.
class HttpConnection : public QObject {
    Q_OBJECT

public:
    struct Limits {
        int maxHeadBytes = 8 * 1024;
        std::chrono::milliseconds requestTimeout{10'000};
        std::chrono::milliseconds idleTimeout{60'000};
        /// Answer bytes that may wait for the client to read them.
        qint64 maxUnsentBytes = 32 * 1024 * 1024;
        /// Bytes a second that a body must average beyond the request time-out.
        int minTransferRate = 4096;
    };

    /// Bytes that the socket reads ahead of the parser.
    static constexpr qint64 kReadBufferSize = 64 * 1024;

    /// `admission` is the connection's from the listener; the connection counts as unadmitted until its first
    /// request is complete.
    HttpConnection(QTcpSocket* socket, WebHandler& handler, AdmissionPolicy& policy, TcpListener::Admission admission,
                   const Limits& limits, QObject* parent);
    ~HttpConnection() override;

signals:
    /// The connection has ended; the object goes away at the next turn of the event loop.
    void finished();

private:
    enum class State { Idle, Head, Body, Waiting, Closing };

    void readInput();
    /// How many more bytes the part of the request at hand may take.
    qint64 roomForInput() const;
    /// One step of the parser; false when it needs more bytes or the connection ends.
    bool parseHead();
    bool parseBody();
    /// Moves the body's deadline on by what its bytes so far have earned.
    void extendBodyDeadline();
    void respond(const WebAnswer& answer);
    /// Answers with an error status and ends the connection.
    void refuse(int status);
    /// Ends the connection without a word, for a client that overstayed.
    void cutOff();
    void end();

    QTcpSocket* m_socket;
    WebHandler& m_handler;
    AdmissionPolicy& m_policy;
    AdmissionSource m_source;
    AdmissionTicket m_unadmitted;
    /// The bytes of the body being received.
    AdmissionTicket m_bodyTicket;
    Limits m_limits;
    State m_state = State::Idle;
    QByteArray m_input;
    WebRequest m_request;
    int m_bodyLength = 0;
    /// The answer that the request gets once its body is read, in place of being handled.
    std::optional<WebAnswer> m_presetAnswer;
    std::chrono::steady_clock::time_point m_bodyStart;
    bool m_keepAlive = true;
    bool m_ended = false;
    /// Counts the requests, so that an answer to an earlier one is never taken for the current one.
    quint64 m_serial = 0;
    QTimer m_requestDeadline;
    QTimer m_idleDeadline;
};
