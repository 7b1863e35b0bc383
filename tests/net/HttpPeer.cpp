/*
 * Answers HTTP requests from a queue of prepared replies, with serve handling a connection that
 * ScriptedPeer hands over. The queue and the records of requests belong to the whole peer, so a
 * second connection carries on where the first stopped. They are touched only under m_mutex, while
 * reading and sending happen outside it, so a test can add replies or look at requests during a
 * slow exchange.
 */
#include "HttpPeer.h"

#include "support/Unshared.h"
#include "support/Wait.h"

namespace test {

// The callback uses the mutex and the lists through this. They are declared before m_peer, so they
// exist before it is built and outlive it on destruction; keep that order.
HttpPeer::HttpPeer()
    : m_peer([this](PeerConnection& connection, int index) { serve(connection, index); })
{
}

HttpPeer::HttpPeer(const QList<Reply>& replies)
    : HttpPeer()
{
    add(replies);
}

void HttpPeer::add(const QList<Reply>& replies)
{
    const std::lock_guard lock(m_mutex);
    m_replies += replies;
}

QList<QByteArray> HttpPeer::requests() const
{
    const std::lock_guard lock(m_mutex);
    // A plain QList copy would share its data with m_requests, so the result passes through
    // unshared while the lock is still held.
    return test::unshared(m_requests);
}

QList<int> HttpPeer::requestConnections() const
{
    const std::lock_guard lock(m_mutex);
    return test::unshared(m_requestConnections);
}

QByteArray HttpPeer::authority() const
{
    return "127.0.0.1:" + QByteArray::number(port());
}

QByteArray HttpPeer::url(const QByteArray& path) const
{
    return "http://" + authority() + path;
}

void HttpPeer::serve(PeerConnection& connection, int index)
{
    for (;;) {
        QByteArray request = connection.readHead();
        if (!request.endsWith("\r\n\r\n"))
            return; // the client closed
        // A missing header gives an empty array, which toInt turns into 0, so no body is read.
        const int length = headerValue(request, "Content-Length").toInt();
        if (length > 0)
            request += connection.read(length);
        Reply reply;
        {
            const std::lock_guard lock(m_mutex);
            // Recorded before the reply goes out, so a client that has its answer can rely on
            // finding the request here. A request for which no reply is left is recorded too.
            m_requests.append(request);
            m_requestConnections.append(index);
            if (m_replies.isEmpty())
                return;
            reply = m_replies.takeFirst();
        }
        if (reply.noAnswer)
            return;
        connection.send(reply.bytes);
        if (reply.stall) {
            connection.waitForClose();
            return;
        }
        if (reply.close)
            return;
    }
}

QByteArray HttpPeer::answer(int code, const QByteArray& headers, const QByteArray& body, bool withLength,
                            const QByteArray& version)
{
    // The headers are inserted as given, so each one must bring its own "\r\n".
    QByteArray reply = version + ' ' + QByteArray::number(code) + " Status\r\n" + headers;
    if (withLength)
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

QByteArray HttpPeer::headerValue(const QByteArray& message, const QByteArray& name)
{
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    for (const QByteArray& line : head.split('\n')) {
        // The added colon keeps a name from matching a longer one that merely begins with it.
        // Splitting at LF leaves a CR on the line, which trimmed() removes.
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

QByteArray HttpPeer::firstLine(const QByteArray& message)
{
    return message.left(message.indexOf("\r\n"));
}

} // namespace test
