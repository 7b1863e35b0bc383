#pragma once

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
/// body above the handler's limit, a body in chunks, a request not complete within `Limits::requestTimeout` of its
/// first byte, a connection idle for `Limits::idleTimeout` between requests, and a client that does not read its
/// answers all end this connection, and only it.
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
    };

    /// Bytes that the socket reads ahead of the parser while an answer is pending.
    static constexpr qint64 kReadBufferSize = 256 * 1024;

    HttpConnection(QTcpSocket* socket, WebHandler& handler, const Limits& limits, QObject* parent);
    ~HttpConnection() override;

signals:
    /// The connection has ended; the object goes away at the next turn of the event loop.
    void finished();

private:
    enum class State { Idle, Head, Body, Waiting, Closing };

    void readInput();
    /// One step of the parser; false when it needs more bytes or the connection ends.
    bool parseHead();
    bool parseBody();
    void respond(const WebAnswer& answer);
    /// Answers with an error status and ends the connection.
    void refuse(int status);
    /// Ends the connection without a word, for a client that overstayed.
    void cutOff();
    void end();

    QTcpSocket* m_socket;
    WebHandler& m_handler;
    Limits m_limits;
    State m_state = State::Idle;
    QByteArray m_input;
    WebRequest m_request;
    int m_bodyLength = 0;
    bool m_keepAlive = true;
    bool m_ended = false;
    /// Counts the requests, so that an answer to an earlier one is never taken for the current one.
    quint64 m_serial = 0;
    QTimer m_requestDeadline;
    QTimer m_idleDeadline;
};
