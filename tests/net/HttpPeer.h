#pragma once

#include "ScriptedPeer.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <mutex>

namespace test {

/// A small HTTP server of our own on a free loopback port, for what a real server would not do on demand: it
/// reads each request (head and "Content-Length" body) and sends the next of the replies it was given, exactly as
/// given. A reply may end its connection afterwards; a connection also ends when the client closes it or the
/// replies run out. Connections are served one after another.
class HttpPeer {
public:
    struct Reply {
        QByteArray bytes;
        /// Close the connection after sending.
        bool close = false;
        /// Read the request, then close without an answer.
        bool noAnswer = false;
        /// Send the bytes, then keep silent until the client closes.
        bool stall = false;
    };

    HttpPeer();
    explicit HttpPeer(const QList<Reply>& replies);

    std::uint16_t port() const { return m_peer.port(); }
    /// Appends replies; the peer may already be waiting for them.
    void add(const QList<Reply>& replies);
    /// Connections accepted so far.
    int connectionCount() const { return m_peer.connectionCount(); }
    /// The requests read so far, in order, with the connection each came on.
    QList<QByteArray> requests() const;
    QList<int> requestConnections() const;
    /// "127.0.0.1:port" and an absolute address on this peer.
    QByteArray authority() const;
    QByteArray url(const QByteArray& path) const;

    /// A status line, the headers, "Content-Length" unless `withLength` is false, and the body.
    static QByteArray answer(int code, const QByteArray& headers = {}, const QByteArray& body = {},
                             bool withLength = true, const QByteArray& version = "HTTP/1.1");
    /// The value of a header of a request or answer head; empty when absent.
    static QByteArray headerValue(const QByteArray& message, const QByteArray& name);
    /// The first line, without its line end.
    static QByteArray firstLine(const QByteArray& message);

private:
    void serve(PeerConnection& connection, int index);

    mutable std::mutex m_mutex;
    QList<Reply> m_replies;
    QList<QByteArray> m_requests;
    QList<int> m_requestConnections;
    ScriptedPeer m_peer;
};

} // namespace test
