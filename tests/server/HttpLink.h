#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>

#include <chrono>
#include <cstdint>
#include <utility>

namespace servertest {

/// One answer as it came off the wire.
struct HttpReply {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// The first header of that name, compared without case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    QList<QByteArray> headerValues(const QByteArray& name) const;
};

/// A blocking HTTP/1.1 connection to the server, with a parser of its own; each exchange waits for its answer.
class HttpLink {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    /// Connects from `from`, another loopback address standing for another machine.
    explicit HttpLink(std::uint16_t port, const QHostAddress& from = QHostAddress(QHostAddress::LocalHost));

    /// The "Host" header of the requests that follow; "127.0.0.1:" and the port until set.
    void setHostHeader(const QByteArray& host) { m_host = host; }

    /// Sends one request with "Host" and "Content-Length" and reads its answer; status 0 when none came.
    HttpReply exchange(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                       const Headers& headers = {});
    /// Reads one answer to whatever was sent.
    HttpReply readReply();
    void sendRaw(const QByteArray& bytes);

    /// True when the server ends the connection within the time limit.
    bool waitForClose(std::chrono::milliseconds limit);
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

private:
    bool fill(std::chrono::steady_clock::time_point deadline);

    std::uint16_t m_port;
    QByteArray m_host;
    QTcpSocket m_socket;
    QByteArray m_input;
};

} // namespace servertest
