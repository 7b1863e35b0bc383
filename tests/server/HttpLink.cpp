#include "server/HttpLink.h"

#include "support/Wait.h"

#include <QHostAddress>

#include <gtest/gtest.h>

namespace servertest {

QByteArray HttpReply::header(const QByteArray& name) const
{
    const QList<QByteArray> values = headerValues(name);
    return values.isEmpty() ? QByteArray() : values.first();
}

QList<QByteArray> HttpReply::headerValues(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

HttpLink::HttpLink(std::uint16_t port, const QHostAddress& from)
    : m_port(port)
    , m_host("127.0.0.1:" + QByteArray::number(port))
{
    if (from != QHostAddress(QHostAddress::LocalHost)) {
        EXPECT_TRUE(m_socket.bind(from)) << m_socket.errorString().toStdString();
    }
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(m_socket.waitForConnected(5000)) << m_socket.errorString().toStdString();
}

void HttpLink::sendRaw(const QByteArray& bytes)
{
    m_socket.write(bytes);
    m_socket.waitForBytesWritten(5000);
}

HttpReply HttpLink::exchange(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                             const Headers& headers)
{
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\nHost: " + m_host + "\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    if (method == "POST" || !body.isEmpty())
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    sendRaw(request);
    return readReply();
}

bool HttpLink::fill(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || m_socket.state() != QAbstractSocket::ConnectedState)
        return false;
    if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(static_cast<int>(left.count())))
        return false;
    m_input += m_socket.readAll();
    return true;
}

HttpReply HttpLink::readReply()
{
    HttpReply reply;
    const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
    qsizetype end = -1;
    while ((end = m_input.indexOf("\r\n\r\n")) < 0) {
        if (!fill(deadline))
            return reply;
    }
    const QList<QByteArray> lines = m_input.left(end).split('\n');
    m_input.remove(0, end + 4);
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    reply.status = status.size() > 1 ? status[1].toInt() : 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            reply.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    const int length = reply.header("Content-Length").toInt();
    while (m_input.size() < length) {
        if (!fill(deadline))
            break;
    }
    reply.body = m_input.left(length);
    m_input.remove(0, length);
    return reply;
}

bool HttpLink::waitForClose(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (m_socket.state() == QAbstractSocket::ConnectedState) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (m_socket.waitForReadyRead(static_cast<int>(left.count())))
            m_input += m_socket.readAll();
        else if (m_socket.state() == QAbstractSocket::ConnectedState &&
                 m_socket.error() == QAbstractSocket::SocketTimeoutError)
            return false;
    }
    return true;
}

} // namespace servertest
